#pragma once

#include "common/ui/text/ExerciseElementConstants.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zd {

/// One piece of the content from which a text is built.
class IQuestionElement {
public:
    virtual ~IQuestionElement() = default;

    virtual std::string_view layout() const = 0;
};

using QuestionElements = std::vector<std::shared_ptr<IQuestionElement>>;

/// A word, with the name of its sound if it has one.
struct WordElement : IQuestionElement {
    explicit WordElement(std::string_view text, std::string_view audio = {}, bool bold = false, bool italic = false)
        : text(text), audio(audio), bold(bold), italic(italic) {}

    std::string_view layout() const override { return ExerciseElementConstants::LAYOUT_WORD; }
    const std::string& word() const { return text; }

    std::string text;
    std::string audio;
    /// For the content's owner; a text has one colour.
    uint32_t colour = 0;
    const bool bold;
    const bool italic;
};

/// Starts a new line.
struct LineBreakElement : IQuestionElement {
    std::string_view layout() const override { return ExerciseElementConstants::LAYOUT_LINEBREAK; }
};

} // namespace zd
