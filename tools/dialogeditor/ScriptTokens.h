// The words of a resource script: names, numbers, strings, single
// punctuation characters and preprocessor lines, each with its place in the
// text. Comments are skipped; strings are decoded as the resource compiler
// decodes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class TokenKind {
  Word,       // a name or keyword: letters, digits and '_', not starting with a digit
  Number,     // digits with an optional 0x and L/U suffixes
  String,     // "..." or L"..."
  Punct,      // any other single character
  Directive,  // a whole preprocessor line, '#' to its end
};

struct Token {
  TokenKind kind = TokenKind::Punct;
  size_t begin = 0, end = 0;  // the token's bytes in the text
  int line = 1;               // 1-based line of its first byte
  // Word, Punct and Directive: the text as written; String: the characters
  // it stands for.
  std::string text;
  uint32_t number = 0;       // Number: its value
  bool numberValid = false;  // Number: it is a well-formed number
};

struct Tokenizing {
  std::vector<Token> tokens;
  int errorLine = 0;  // the line of an unclosed string or comment, else 0
  std::string error;
};

Tokenizing TokenizeScript(const std::string& text);
