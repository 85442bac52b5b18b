// EM_GETLINE as the platform's edit controls take it, for the library's
// edits alike: the buffer's first word gives its size in characters, wParam
// is the line number; a zero follows the line when there is room.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

struct GetLineRow {
  WORD size;
  WPARAM line;
  LRESULT copied;
  const char* buffer;  // what the buffer then holds, up to its tenth byte
};

// Asks `edit` for its line with each row's size and line number in a buffer
// of ten bytes filled with 0xAA, and checks the count and the bytes.
inline void ExpectGetLine(HWND edit, std::initializer_list<GetLineRow> rows)
{
  for (const GetLineRow& row : rows) {
    char buffer[11];
    memset(buffer, 0xAA, sizeof buffer);
    memcpy(buffer, &row.size, sizeof row.size);
    EXPECT_EQ(SendMessage(edit, EM_GETLINE, row.line, reinterpret_cast<LPARAM>(buffer)), row.copied)
        << "size " << row.size << " line " << row.line;
    buffer[10] = '\0';
    EXPECT_STREQ(buffer, row.buffer) << "size " << row.size << " line " << row.line;
  }
}
