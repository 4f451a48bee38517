#pragma once

// The two segments of the homework page, in their order.
enum class HomeworkListType
{
    active,
    archived,
};
