#include "ScriptReader.h"

#include <map>
#include <new>
#include <set>

#include "IdNames.h"
#include "ScriptTokens.h"
#include "StyleNames.h"

namespace {

// How deeply expressions may nest in parentheses and unary operators, and
// headers include headers, before the script is refused: deep enough for
// any real script, shallow enough for the stack.
constexpr int kMostNesting = 64;
constexpr int kMostIncludeDepth = 16;

// What stops the reading: the line and what was found there.
struct ReadFailure {
  int line;
  std::string message;
};

// The names a script has #defined so far, with their values, and the list
// the model keeps of those that can be ids.
class Definitions {
 public:
  void Define(const std::string& name, uint32_t value)
  {
    values_[name] = value;
    if (value > 0xFFFF && value != 0xFFFFFFFF)
      return;
    const auto id = static_cast<uint16_t>(value);
    const auto listed = order_.find(name);
    if (listed != order_.end()) {
      list_[listed->second].value = id;
      return;
    }
    order_[name] = list_.size();
    list_.push_back({name, id, false});
  }

  void Undefine(const std::string& name) { values_.erase(name); }

  // A name's value: the script's own definitions first, then the names the
  // platform's headers and ZeltccStyles.h give, then the editor's known ids.
  std::optional<uint32_t> Value(const std::string& name) const
  {
    const auto found = values_.find(name);
    if (found != values_.end())
      return found->second;
    if (const auto known = KnownNameValue(name))
      return known;
    if (const auto id = KnownIdValue(name))
      return *id;
    return std::nullopt;
  }

  std::vector<IdDefinition> List() const { return list_; }

 private:
  std::map<std::string, uint32_t> values_;
  std::map<std::string, size_t> order_;
  std::vector<IdDefinition> list_;
};

std::string Describe(const Token* token)
{
  if (!token)
    return "the end of the script";
  switch (token->kind) {
    case TokenKind::String:
      return "a string";
    case TokenKind::Directive:
      return "a preprocessor line";
    default:
      return "'" + token->text + "'";
  }
}

// Reads the tokens of one text: the script itself, or the value of a
// #define. Preprocessor lines met on the way are given to `directives`.
class Cursor {
 public:
  Cursor(const std::string& text, const std::vector<Token>& tokens, Definitions& definitions)
      : text_(text), tokens_(tokens), definitions_(definitions)
  {
  }

  const Token* Peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }
  size_t Position() const { return at_; }
  const Token& Previous() const { return tokens_[at_ - 1]; }
  void Advance() { ++at_; }

  bool IsPunct(char c) const
  {
    const Token* token = Peek();
    return token && token->kind == TokenKind::Punct && token->text[0] == c;
  }
  bool IsWord(const char* word) const
  {
    const Token* token = Peek();
    return token && token->kind == TokenKind::Word && token->text == word;
  }

  bool Accept(char c)
  {
    if (!IsPunct(c))
      return false;
    Advance();
    return true;
  }
  bool AcceptWord(const char* word)
  {
    if (!IsWord(word))
      return false;
    Advance();
    return true;
  }

  [[noreturn]] void Fail(const std::string& what) const
  {
    const Token* token = Peek();
    throw ReadFailure{token ? token->line : LastLine(), what + ", found " + Describe(token)};
  }

  void Expect(char c, const char* what)
  {
    if (!Accept(c))
      Fail(std::string("expected ") + what);
  }

  // The text from the token at `first` to the last one read, as written.
  std::string Slice(size_t first) const
  {
    if (first >= at_)
      return {};
    return text_.substr(tokens_[first].begin, tokens_[at_ - 1].end - tokens_[first].begin);
  }

  // expression: a C expression of numbers and names with | ^ & + - * / %,
  // unary - ~ and parentheses, kept modulo 2^32.
  uint32_t Expression(int depth = 0) { return Binary(0, depth); }

  // A style: terms joined by |, each a number, a name or a parenthesised
  // expression, optionally after NOT, applied in turn to `start` (a term
  // adds its bits, NOT takes them away).
  uint32_t StyleExpression(uint32_t start)
  {
    uint32_t value = start;
    do {
      const bool taken = AcceptWord("NOT");
      const uint32_t bits = Primary(0, false);
      value = taken ? value & ~bits : value | bits;
    } while (Accept('|'));
    return value;
  }

  // One or more adjacent strings, joined.
  std::string String(const char* what)
  {
    const Token* token = Peek();
    if (!token || token->kind != TokenKind::String)
      Fail(std::string("expected ") + what);
    std::string joined;
    while ((token = Peek()) && token->kind == TokenKind::String) {
      joined += token->text;
      Advance();
    }
    return joined;
  }

  int LastLine() const { return tokens_.empty() ? 1 : tokens_.back().line; }

  // Reads expressions whose value the editor does not need (a dialog's
  // language, version and characteristics), where any name may stand.
  void AllowAnyName(bool allow) { anyName_ = allow; }

 private:
  // Binary operators by precedence, loosest first.
  uint32_t Binary(int level, int depth)
  {
    static const char* const kOperators[] = {"|", "^", "&", "+-", "*/%"};
    constexpr int kLevels = 5;
    if (level == kLevels)
      return Unary(depth);
    uint32_t value = Binary(level + 1, depth);
    for (;;) {
      const Token* token = Peek();
      if (!token || token->kind != TokenKind::Punct)
        return value;
      const char op = token->text[0];
      bool known = false;
      for (const char* o = kOperators[level]; *o; ++o) known = known || *o == op;
      if (!known)
        return value;
      Advance();
      const uint32_t right = Binary(level + 1, depth);
      value = Apply(op, value, right);
    }
  }

  uint32_t Apply(char op, uint32_t left, uint32_t right) const
  {
    switch (op) {
      case '|':
        return left | right;
      case '^':
        return left ^ right;
      case '&':
        return left & right;
      case '+':
        return left + right;
      case '-':
        return left - right;
      case '*':
        return left * right;
      default:
        break;
    }
    if (right == 0)
      throw ReadFailure{Previous().line, "division by zero"};
    // The compiler divides signed values.
    const auto a = static_cast<int64_t>(static_cast<int32_t>(left));
    const auto b = static_cast<int64_t>(static_cast<int32_t>(right));
    return static_cast<uint32_t>(op == '/' ? a / b : a % b);
  }

  uint32_t Unary(int depth)
  {
    if (depth > kMostNesting)
      TooDeep();
    if (Accept('-'))
      return 0u - Unary(depth + 1);
    if (Accept('~'))
      return ~Unary(depth + 1);
    if (Accept('+'))
      return Unary(depth + 1);
    return Primary(depth, true);
  }

  [[noreturn]] void TooDeep() const
  {
    throw ReadFailure{Peek() ? Peek()->line : LastLine(), "expression nested too deeply"};
  }

  uint32_t Primary(int depth, bool anyExpression)
  {
    const Token* token = Peek();
    if (token && token->kind == TokenKind::Number) {
      if (!token->numberValid)
        Fail("expected a number");
      Advance();
      return token->number;
    }
    if (token && token->kind == TokenKind::Word && token->text != "NOT" && token->text != "BEGIN" &&
        token->text != "END") {
      const auto value = definitions_.Value(token->text);
      if (!value && anyName_) {
        Advance();
        return 0;
      }
      if (!value)
        throw ReadFailure{token->line, "unknown name '" + token->text + "'"};
      Advance();
      return *value;
    }
    if (Accept('(')) {
      if (depth > kMostNesting)
        TooDeep();
      const uint32_t value = Binary(0, depth + 1);
      Expect(')', "')'");
      return value;
    }
    Fail(anyExpression ? "expected a number or a name" : "expected a style");
  }

  const std::string& text_;
  const std::vector<Token>& tokens_;
  Definitions& definitions_;
  size_t at_ = 0;
  bool anyName_ = false;
};

// The value of a #define line when it is a number the dialog can use.
std::optional<std::pair<std::string, uint32_t>> DefinedValue(const std::string& line,
                                                             Definitions& definitions)
{
  const Tokenizing words = TokenizeScript(line.substr(1));
  const std::vector<Token>& tokens = words.tokens;
  if (words.errorLine || tokens.size() < 3 || tokens[0].text != "define" ||
      tokens[1].kind != TokenKind::Word)
    return std::nullopt;
  // A macro with parameters is no value.
  if (tokens[2].text == "(" && tokens[2].begin == tokens[1].end)
    return std::nullopt;
  const std::vector<Token> value(tokens.begin() + 2, tokens.end());
  const std::string text = line.substr(1);
  Cursor cursor(text, value, definitions);
  try {
    const uint32_t number = cursor.Expression();
    if (cursor.Peek())
      return std::nullopt;
    return std::make_pair(tokens[1].text, number);
  } catch (const ReadFailure&) {
    return std::nullopt;
  }
}

// Reads a whole script into the model.
class ScriptParser {
 public:
  ScriptParser(const std::string& text, const IncludeReader& included)
      : text_(text), included_(included)
  {
  }

  ResourceScript Read()
  {
    Tokenizing words = TokenizeScript(text_);
    if (words.errorLine)
      throw ReadFailure{words.errorLine, words.error};
    tokens_ = std::move(words.tokens);
    Cursor cursor(text_, tokens_, definitions_);
    ResourceScript script;
    script.texts.clear();
    size_t textBegin = 0;              // where the text before the next dialog starts
    int depth = 0;                     // BEGIN/END of other resources
    size_t lastName = tokens_.size();  // the token before, when it can name a resource
    while (const Token* token = cursor.Peek()) {
      if (token->kind == TokenKind::Directive) {
        Directive(*token, 0, token->line);
        cursor.Advance();
        continue;
      }
      const bool begins = cursor.IsWord("BEGIN") || cursor.IsPunct('{');
      const bool ends = cursor.IsWord("END") || cursor.IsPunct('}');
      if (depth == 0 && (token->text == "DIALOG" || token->text == "DIALOGEX") &&
          token->kind == TokenKind::Word) {
        if (lastName == tokens_.size())
          cursor.Fail("expected a dialog's name before it");
        const size_t nameBegin = tokens_[lastName].begin;
        script.texts.push_back(text_.substr(textBegin, nameBegin - textBegin));
        script.dialogs.push_back(Dialog(cursor, tokens_[lastName]));
        textBegin = cursor.Previous().end;
        script.dialogTexts.push_back(text_.substr(nameBegin, textBegin - nameBegin));
        lastName = tokens_.size();
        continue;
      }
      if (begins) {
        ++depth;
      } else if (ends) {
        if (depth == 0)
          cursor.Fail("expected a resource");
        --depth;
      }
      const bool canName = token->kind == TokenKind::Word || token->kind == TokenKind::Number ||
                           token->kind == TokenKind::String;
      lastName = canName && !begins && !ends ? cursor.Position() : tokens_.size();
      cursor.Advance();
    }
    if (depth != 0)
      throw ReadFailure{cursor.LastLine(), "expected END, found the end of the script"};
    script.texts.push_back(text_.substr(textBegin));
    script.definitions = definitions_.List();
    return script;
  }

 private:
  // #define and #include; other preprocessor lines change nothing the
  // editor reads. `line` is the script's line that led to it: a header's
  // problem is reported on the script's #include.
  void Directive(const Token& token, int depth, int line)
  {
    const Tokenizing words = TokenizeScript(token.text.substr(1));
    if (words.tokens.empty())
      return;
    const std::string& command = words.tokens[0].text;
    if (command == "define") {
      if (const auto defined = DefinedValue(token.text, definitions_))
        definitions_.Define(defined->first, defined->second);
    } else if (command == "undef" && words.tokens.size() > 1) {
      definitions_.Undefine(words.tokens[1].text);
    } else if (command == "include" && words.tokens.size() > 1 &&
               words.tokens[1].kind == TokenKind::String) {
      Include(words.tokens[1].text, line, depth);
    }
  }

  // A header included with quotes: its #define lines, and the headers it
  // includes in turn. Each header is read once.
  void Include(const std::string& name, int line, int depth)
  {
    if (!included_ || depth >= kMostIncludeDepth || !headersRead_.insert(name).second)
      return;
    const std::optional<std::string> header = included_(name);
    if (!header)
      return;
    const Tokenizing words = TokenizeScript(*header);
    if (words.errorLine)
      throw ReadFailure{line, "cannot read the header \"" + name + "\": " + words.error +
                                  " on its line " + std::to_string(words.errorLine)};
    for (const Token& token : words.tokens) {
      if (token.kind == TokenKind::Directive)
        Directive(token, depth + 1, line);
    }
  }

  // Skips and carries out preprocessor lines inside a dialog.
  void SkipDirectives(Cursor& cursor)
  {
    while (const Token* token = cursor.Peek()) {
      if (token->kind != TokenKind::Directive)
        return;
      Directive(*token, 0, token->line);
      cursor.Advance();
    }
  }

  IdText Id(Cursor& cursor)
  {
    SkipDirectives(cursor);
    const size_t first = cursor.Position();
    IdText id;
    id.value = static_cast<uint16_t>(cursor.Expression());
    id.text = cursor.Slice(first);
    return id;
  }

  int Coordinate(Cursor& cursor)
  {
    SkipDirectives(cursor);
    return static_cast<int16_t>(static_cast<uint16_t>(cursor.Expression()));
  }

  // A name as written: a word, a number or a string (with its quotes).
  std::string WrittenName(Cursor& cursor, const char* what)
  {
    SkipDirectives(cursor);
    const Token* token = cursor.Peek();
    if (!token || token->kind == TokenKind::Punct || token->kind == TokenKind::Directive)
      cursor.Fail(std::string("expected ") + what);
    const size_t first = cursor.Position();
    cursor.Advance();
    return cursor.Slice(first);
  }

  // The tokens from `first` to the end of the statement's last number.
  std::string OtherStatement(Cursor& cursor, size_t first, int numbers)
  {
    cursor.AllowAnyName(true);
    for (int i = 0; i < numbers; ++i) {
      if (i > 0)
        cursor.Expect(',', "','");
      cursor.Expression();
    }
    cursor.AllowAnyName(false);
    return cursor.Slice(first);
  }

  DialogResource Dialog(Cursor& cursor, const Token& nameToken)
  {
    DialogResource dialog;
    dialog.extended = cursor.Peek()->text == "DIALOGEX";
    dialog.name.text = nameToken.kind == TokenKind::String
                           ? text_.substr(nameToken.begin, nameToken.end - nameToken.begin)
                           : nameToken.text;
    if (nameToken.kind == TokenKind::Number) {
      dialog.name.value = static_cast<uint16_t>(nameToken.number);
    } else if (nameToken.kind == TokenKind::Word) {
      if (const auto value = definitions_.Value(nameToken.text))
        dialog.name.value = static_cast<uint16_t>(*value);
    }
    cursor.Advance();
    static const char* const kMemoryFlags[] = {"MOVEABLE", "FIXED",      "PURE",       "IMPURE",
                                               "PRELOAD",  "LOADONCALL", "DISCARDABLE"};
    const size_t flagsBegin = cursor.Position();
    for (bool more = true; more;) {
      more = false;
      for (const char* flag : kMemoryFlags) more = more || cursor.AcceptWord(flag);
    }
    dialog.memoryFlags = cursor.Slice(flagsBegin);
    dialog.x = Coordinate(cursor);
    cursor.Expect(',', "','");
    dialog.y = Coordinate(cursor);
    cursor.Expect(',', "','");
    dialog.width = Coordinate(cursor);
    cursor.Expect(',', "','");
    dialog.height = Coordinate(cursor);
    if (dialog.extended && cursor.Accept(','))
      dialog.helpId = HelpId(cursor);
    Statements(cursor, dialog);
    if (!cursor.Accept('{') && !cursor.AcceptWord("BEGIN"))
      cursor.Fail("expected BEGIN");
    for (;;) {
      SkipDirectives(cursor);
      if (cursor.Accept('}') || cursor.AcceptWord("END"))
        break;
      dialog.controls.push_back(Control(cursor, dialog.extended));
    }
    return dialog;
  }

  std::string HelpId(Cursor& cursor)
  {
    SkipDirectives(cursor);
    const size_t first = cursor.Position();
    cursor.Expression();
    return cursor.Slice(first);
  }

  // The dialog's optional statements up to BEGIN. STYLE, CAPTION and FONT
  // share one running style: CAPTION adds WS_CAPTION, FONT DS_SETFONT, and
  // STYLE applies its terms to what is there; without any STYLE the
  // dialog's default style is added.
  void Statements(Cursor& cursor, DialogResource& dialog)
  {
    uint32_t style = 0;
    std::string styleText;
    for (;;) {
      SkipDirectives(cursor);
      const Token* token = cursor.Peek();
      if (!token || token->kind != TokenKind::Word || token->text == "BEGIN")
        break;
      const size_t first = cursor.Position();
      const std::string keyword = token->text;
      cursor.Advance();
      if (keyword == "STYLE") {
        const size_t termsBegin = cursor.Position();
        style = cursor.StyleExpression(style);
        styleText += (styleText.empty() ? "" : " | ") + cursor.Slice(termsBegin);
      } else if (keyword == "EXSTYLE") {
        const size_t termsBegin = cursor.Position();
        dialog.exStyle.value = cursor.Expression();
        dialog.exStyle.text = cursor.Slice(termsBegin);
        dialog.exStyle.textValue = dialog.exStyle.value;
      } else if (keyword == "CAPTION") {
        dialog.caption = cursor.String("a caption string");
        style |= kCaptionStyle;
      } else if (keyword == "FONT") {
        dialog.font = Font(cursor, dialog.extended);
        style |= kSetFontStyle;
      } else if (keyword == "MENU") {
        dialog.menu = WrittenName(cursor, "a menu name");
      } else if (keyword == "CLASS") {
        dialog.windowClass = WrittenName(cursor, "a class name");
      } else if (keyword == "LANGUAGE") {
        dialog.otherStatements.push_back(OtherStatement(cursor, first, 2));
      } else if (keyword == "VERSION" || keyword == "CHARACTERISTICS") {
        dialog.otherStatements.push_back(OtherStatement(cursor, first, 1));
      } else {
        throw ReadFailure{token->line,
                          "expected a dialog statement or BEGIN, found '" + keyword + "'"};
      }
    }
    if (styleText.empty()) {
      dialog.style.value = kDefaultDialogStyle | style;
      return;
    }
    dialog.style.value = style;
    // Without DS_SETFONT the compiler writes no font into the template.
    if (!(style & kSetFontStyle))
      dialog.font.reset();
    // The text is kept when, written where the writer puts STYLE, it gives
    // the same style again.
    const uint32_t implied = ImpliedDialogStyle(dialog);
    const std::vector<Token> terms = TokenizeScript(styleText).tokens;
    Cursor again(styleText, terms, definitions_);
    const uint32_t placed = StyleWrittenFirst(dialog) ? again.StyleExpression(0) | implied
                                                      : again.StyleExpression(implied);
    if (placed == style) {
      dialog.style.text = styleText;
      dialog.style.textValue = style;
    }
  }

  DialogFont Font(Cursor& cursor, bool extended)
  {
    DialogFont font;
    font.points = static_cast<int16_t>(static_cast<uint16_t>(cursor.Expression()));
    cursor.Expect(',', "','");
    font.face = cursor.String("a font name");
    if (extended && cursor.Accept(','))
      font.weight = static_cast<int>(cursor.Expression());
    if (font.weight && cursor.Accept(','))
      font.italic = static_cast<int>(cursor.Expression());
    if (font.italic && cursor.Accept(','))
      font.charset = static_cast<int>(cursor.Expression());
    return font;
  }

  DialogControl Control(Cursor& cursor, bool extended)
  {
    const Token* keyword = cursor.Peek();
    const std::optional<ControlKind> kind =
        keyword && keyword->kind == TokenKind::Word ? ControlKindOf(keyword->text) : std::nullopt;
    if (!kind)
      cursor.Fail("expected a control statement or END");
    cursor.Advance();
    DialogControl control;
    control.kind = *kind;
    if (ControlHasText(*kind)) {
      Text(cursor, control);
      cursor.Expect(',', "','");
    }
    control.id = Id(cursor);
    cursor.Expect(',', "','");
    const bool isControl = *kind == ControlKind::Control;
    if (isControl) {
      Class(cursor, control);
      cursor.Expect(',', "','");
      ReadStyle(cursor, control);
      cursor.Expect(',', "','");
    } else {
      control.style.value = DefaultControlStyle(*kind);
    }
    control.x = Coordinate(cursor);
    cursor.Expect(',', "','");
    control.y = Coordinate(cursor);
    const bool icon = *kind == ControlKind::Icon;
    // An icon's size is optional, and the compiler makes it zero.
    if (!icon || cursor.IsPunct(',')) {
      cursor.Expect(',', "','");
      control.width = Coordinate(cursor);
      cursor.Expect(',', "','");
      control.height = Coordinate(cursor);
      if (icon)
        control.width = control.height = 0;
    }
    if (!isControl && cursor.Accept(','))
      ReadStyle(cursor, control);
    if (cursor.Accept(',')) {
      const size_t first = cursor.Position();
      control.exStyle.value = cursor.Expression();
      control.exStyle.text = cursor.Slice(first);
      control.exStyle.textValue = control.exStyle.value;
      if (extended && cursor.Accept(','))
        control.helpId = HelpId(cursor);
    }
    return control;
  }

  void ReadStyle(Cursor& cursor, DialogControl& control)
  {
    SkipDirectives(cursor);
    const size_t first = cursor.Position();
    control.style.value = cursor.StyleExpression(WrittenStyleBase(control.kind));
    control.style.text = cursor.Slice(first);
    control.style.textValue = control.style.value;
  }

  // A control's text: a string; for CONTROL also a resource's number, for
  // ICON also a resource's name or number, kept without quotes.
  void Text(Cursor& cursor, DialogControl& control)
  {
    SkipDirectives(cursor);
    const Token* token = cursor.Peek();
    if (token && token->kind == TokenKind::String) {
      control.text = cursor.String("a text");
      return;
    }
    control.textQuoted = false;
    const size_t first = cursor.Position();
    if (control.kind == ControlKind::Icon && token && token->kind == TokenKind::Word &&
        !definitions_.Value(token->text)) {
      cursor.Advance();
    } else if (control.kind == ControlKind::Control || control.kind == ControlKind::Icon) {
      cursor.Expression();
    } else {
      cursor.Fail("expected a text string");
    }
    control.text = cursor.Slice(first);
  }

  // CONTROL's class: a quoted name, or one of the compiler's class keywords.
  void Class(Cursor& cursor, DialogControl& control)
  {
    static const char* const kClassKeywords[] = {"BUTTON",  "EDIT",      "STATIC",
                                                 "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    SkipDirectives(cursor);
    const Token* token = cursor.Peek();
    if (token && token->kind == TokenKind::String) {
      control.className = cursor.String("a class name");
      return;
    }
    for (const char* keyword : kClassKeywords) {
      if (cursor.AcceptWord(keyword)) {
        control.className = keyword;
        control.classQuoted = false;
        return;
      }
    }
    cursor.Fail("expected a class name");
  }

  const std::string& text_;
  const IncludeReader& included_;
  std::vector<Token> tokens_;
  Definitions definitions_;
  std::set<std::string> headersRead_;
};

}  // namespace

ScriptReading ReadResourceScript(const std::string& text, const IncludeReader& included)
{
  ScriptReading reading;
  try {
    reading.script = ScriptParser(text, included).Read();
  } catch (const ReadFailure& failure) {
    reading.errorLine = failure.line;
    reading.error = failure.message;
  } catch (const std::bad_alloc&) {
    reading.errorLine = 1;
    reading.error = "not enough memory to read the script";
  }
  return reading;
}
