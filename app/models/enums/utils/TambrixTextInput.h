#pragma once

// The input kinds of TambrixTextField, in index order.
enum class TambrixTextInput
{
    email,
    name,
    password,
    username,
};
