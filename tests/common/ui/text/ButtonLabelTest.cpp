/*
 * Gives a button a text label and checks that it is centred on the skin by default, is placed from
 * the skin's top left corner when an offset is passed, and goes away when the button is cleared.
 */
#include "common/ui/buttons/ButtonComponent.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using ButtonLabelTest = ModelTest;

TEST_F(ButtonLabelTest, TheLabelIsCentredOnTheSkinOrPlacedFromItsCornerAndClearedWithTheButton) {
    launch(2048, 1536);
    const auto ripper = std::make_shared<SpriteRipper>();
    // The skin starts at (-10, -20) and not at the origin, so a label placed from the button's own
    // zero point would miss both the centre and the corner.
    ripper->ripButton(ArtLibrary::fromBundle("test", R"({"clips": {"key": {"frames": 3,
        "labels": {"default_fra": 1, "rollOver_fra": 2, "mouseDown_fra": 3},
        "layers": [{"box": [-10, -20, 100, 60], "fill": "#FF0000"}]}}})")
                          .clip("key"),
                      "Key");
    const auto button = stage().addChild(make<ButtonComponent>());
    button->setupButtonComponent(ripper, "Key", Point{100, 100});
    const Rect skin = button->globalBounds();
    EXPECT_EQ(button->bitmapTextStr(), std::nullopt);

    button->setText("Go", {.fontSize = 30});
    const auto label = button->children().back();
    EXPECT_EQ(label->globalBounds().centre(), skin.centre());

    // The same label is changed, not replaced. At twice the size the offset (5, 3) becomes (10,
    // 6). The height of 84 is 30 x 2 x 1.4, so the font size of 30 from the first call still holds
    // although no options are passed.
    button->setText("No", {}, Point{5, 3});
    EXPECT_EQ(button->bitmapTextStr(), "No");
    EXPECT_EQ(label->globalBounds().topLeft(), (skin.topLeft() + Point{10, 6}));
    EXPECT_EQ(label->height(), 84);

    button->clearComponentData();
    EXPECT_EQ(label->parent(), nullptr);
    EXPECT_EQ(button->bitmapTextStr(), std::nullopt);
}

} // namespace
} // namespace zd
