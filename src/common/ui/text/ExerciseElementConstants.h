/*
 * Names the values that exercise content is compared with. They are views of string literals, so
 * they stay valid for the whole run and can be copied freely. A comparison is exact, down to case,
 * spaces and hyphens.
 */
#pragma once

#include <string_view>

namespace zd {

/// The vocabulary of exercise content: states, layouts and kinds of exercise.
struct ExerciseElementConstants {
    static constexpr std::string_view STATE_DEFAULT = "STATE.DEFAULT";
    // Written with an underscore where the other states have a dot, so a test for the prefix
    // "STATE." misses it.
    static constexpr std::string_view STATE_ERROR = "STATE_ERROR";
    static constexpr std::string_view STATE_READY = "STATE.READY";
    static constexpr std::string_view STATE_CORRECT = "STATE.CORRECT";
    static constexpr std::string_view STATE_WRONG = "STATE.WRONG";
    static constexpr std::string_view LAYOUT_WORD = "Word";
    // The same text as LAYOUT_BLOCK, so a value of "Block" equals both, and in a chain of
    // comparisons the first one takes it.
    static constexpr std::string_view LAYOUT_TEXTBLOCK = "Block";
    static constexpr std::string_view LAYOUT_SPACER = "Spacer";
    static constexpr std::string_view LAYOUT_COMPONENT = "Component";
    static constexpr std::string_view LAYOUT_REFERENCE = "Reference";
    static constexpr std::string_view LAYOUT_BLOCK = "Block";
    static constexpr std::string_view LAYOUT_LINEBREAK = "LineBreak";
    static constexpr std::string_view ACTION_WORD = "Action Word";
    static constexpr std::string_view HYPERLINK_WORD = "Hyper Link Word";
    static constexpr std::string_view COMP_MULTICHOICE = "multiple-choice";
    static constexpr std::string_view COMP_ORDERING = "ordering";
    static constexpr std::string_view COMP_CLOSEEXERCISE = "close-exercise";
    static constexpr std::string_view COMP_FLIPBOOK = "flip-book";
    // Not to be confused with COMP_ORDERING, whose value is "ordering".
    static constexpr std::string_view COMP_ORDEREDLIST = "correct-order";
    static constexpr std::string_view COMP_MATCHTEXT = "match-text";
    static constexpr std::string_view COMP_MIXEDLETTERS = "mixed-letters";
    // The value shares no word with the constant's name, so search content for "empty-space".
    static constexpr std::string_view COMP_MISSINGLETTERS = "empty-space";
    static constexpr std::string_view COMP_MODIFYSENTENCE = "modify-sentence";
    static constexpr std::string_view COMP_WORDFORM = "word-form";
    static constexpr std::string_view COMP_DROPDOWN = "drop-down";
};

} // namespace zd
