#pragma once

// How a survey question is answered: exactly one option, or any number plus a free "Other:" answer.
enum class QuestionType
{
    radio,
    checkbox,
};
