#include "ScriptTokens.h"

#include <cctype>

namespace {

bool IsWordStart(char c)
{
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordPart(char c)
{
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int DigitValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return 99;
}

// A number as the resource compiler reads it: 0x hex, a leading 0 octal,
// else decimal, with any L and U suffixes; kept modulo 2^32.
void ReadNumber(const std::string& digits, Token& token)
{
  size_t end = digits.size();
  while (end > 0 && (digits[end - 1] == 'L' || digits[end - 1] == 'l' || digits[end - 1] == 'U' ||
                     digits[end - 1] == 'u'))
    --end;
  size_t at = 0;
  int base = 10;
  if (end > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    at = 2;
  } else if (end > 1 && digits[0] == '0') {
    base = 8;
    at = 1;
  }
  uint32_t value = 0;
  for (; at < end; ++at) {
    const int digit = DigitValue(digits[at]);
    if (digit >= base)
      return;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  token.number = value;
  token.numberValid = end > 0;
}

class Tokenizer {
 public:
  explicit Tokenizer(const std::string& text) : text_(text) {}

  Tokenizing Run()
  {
    Tokenizing result;
    bool lineStart = true;  // only blanks since the last line break
    while (at_ < text_.size() && result.errorLine == 0) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        ++at_;
        lineStart = true;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++at_;
      } else if (Starts("//")) {
        SkipLine();
      } else if (Starts("/*")) {
        if (!SkipComment())
          Fail(result, "comment not closed");
      } else if (c == '#' && lineStart) {
        result.tokens.push_back(Directive());
      } else {
        lineStart = false;
        Token token = Next();
        if (token.kind == TokenKind::String && unclosed_)
          Fail(result, "string not closed");
        result.tokens.push_back(std::move(token));
      }
    }
    return result;
  }

 private:
  bool Starts(const char* prefix) const { return text_.compare(at_, 2, prefix) == 0; }

  void Fail(Tokenizing& result, const char* message)
  {
    result.errorLine = errorLine_;
    result.error = message;
  }

  void SkipLine()
  {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
  }

  // Skips a /* */ comment; false when the text ends inside it.
  bool SkipComment()
  {
    errorLine_ = line_;
    at_ += 2;
    while (at_ < text_.size() && !Starts("*/")) {
      if (text_[at_] == '\n')
        ++line_;
      ++at_;
    }
    if (at_ >= text_.size())
      return false;
    at_ += 2;
    return true;
  }

  // A preprocessor line up to its end, continued over lines that end in a
  // backslash and over comments that span lines.
  Token Directive()
  {
    Token token;
    token.kind = TokenKind::Directive;
    token.begin = at_;
    token.line = line_;
    while (at_ < text_.size() && text_[at_] != '\n') {
      if (Starts("/*")) {
        const int line = line_;
        if (!SkipComment()) {
          line_ = line;
          break;
        }
      } else if (Starts("//")) {
        SkipLine();
      } else if (text_[at_] == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n') {
        at_ += 2;
        ++line_;
      } else {
        ++at_;
      }
    }
    token.end = at_;
    token.text = text_.substr(token.begin, token.end - token.begin);
    return token;
  }

  Token Next()
  {
    Token token;
    token.begin = at_;
    token.line = line_;
    const char c = text_[at_];
    if (c == '"' || (c == 'L' && at_ + 1 < text_.size() && text_[at_ + 1] == '"')) {
      token.kind = TokenKind::String;
      at_ += c == 'L' ? 2 : 1;
      token.text = StringBody();
    } else if (IsWordStart(c)) {
      token.kind = TokenKind::Word;
      while (at_ < text_.size() && IsWordPart(text_[at_])) ++at_;
      token.text = text_.substr(token.begin, at_ - token.begin);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      token.kind = TokenKind::Number;
      while (at_ < text_.size() && IsWordPart(text_[at_])) ++at_;
      token.text = text_.substr(token.begin, at_ - token.begin);
      ReadNumber(token.text, token);
    } else {
      token.kind = TokenKind::Punct;
      token.text = std::string(1, c);
      ++at_;
    }
    token.end = at_;
    return token;
  }

  // The characters of a string after its opening quote, up to and over its
  // closing quote: "" is a quote; \\ \" \t \n \r, \a (a backspace, as the
  // compiler reads it), \x with up to two hex digits and up to three octal
  // digits are escapes; a backslash before anything else stays. A nul
  // ends the characters the string stands for.
  std::string StringBody()
  {
    std::string body;
    bool ended = false;  // a nul was met: the rest is not part of the text
    errorLine_ = line_;
    unclosed_ = true;
    while (at_ < text_.size() && text_[at_] != '\n') {
      const char c = text_[at_++];
      int decoded = c;
      if (c == '"') {
        if (at_ < text_.size() && text_[at_] == '"') {
          ++at_;
        } else {
          unclosed_ = false;
          break;
        }
      } else if (c == '\\' && at_ < text_.size() && text_[at_] != '\n') {
        decoded = Escape(body, ended);
        if (decoded < 0)
          continue;
      }
      if (decoded == 0)
        ended = true;
      if (!ended)
        body += static_cast<char>(decoded);
    }
    return body;
  }

  // The character an escape stands for, or -1 when it has added its own
  // characters to `body` (an unknown escape keeps its backslash).
  int Escape(std::string& body, bool ended)
  {
    const char c = text_[at_++];
    switch (c) {
      case '\\':
        return '\\';
      case '"':
        return '"';
      case 't':
        return '\t';
      case 'n':
        return '\n';
      case 'r':
        return '\r';
      case 'a':
        return '\b';
      case 'x':
      case 'X':
        return Digits(16, 2);
      default:
        break;
    }
    if (c >= '0' && c <= '7') {
      --at_;
      return Digits(8, 3);
    }
    if (!ended) {
      body += '\\';
      body += c;
    }
    return -1;
  }

  int Digits(int base, int most)
  {
    int value = 0;
    for (int count = 0; count < most && at_ < text_.size(); ++count) {
      const int digit = DigitValue(text_[at_]);
      if (digit >= base)
        break;
      value = value * base + digit;
      ++at_;
    }
    return value & 0xFF;
  }

  const std::string& text_;
  size_t at_ = 0;
  int line_ = 1;
  int errorLine_ = 0;
  bool unclosed_ = false;
};

}  // namespace

Tokenizing TokenizeScript(const std::string& text)
{
  return Tokenizer(text).Run();
}
