/*
 * Turns the editor's dialog model back into resource script text. WriteResourceScript writes
 * script.texts and dialogs in turn: texts[0], dialog 0, texts[1], dialog 1, and so on. A dialog
 * with a non-empty entry in dialogTexts is written exactly as it was read. Any other dialog is
 * built by DialogTextUsing, which records in a shared HeadersUsed the headers its names need. Once
 * every dialog is written, the missing includes and the added #defines go after the first text. A
 * style or id keeps its written text while its value still matches that text, and is otherwise
 * rebuilt through StyleText.
 */
#include "ScriptWriter.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "StyleNames.h"

namespace {

// The start of a script the editor makes, and the headers whose names it
// writes.
constexpr char kHeaderComment[] = "// A dialog designed with the ZELTCC dialog editor.\n";
constexpr char kWindowsInclude[] = "#include <windows.h>\n";
constexpr char kStylesInclude[] = "#include \"ZeltccStyles.h\"\n";

// A new dialog: id 1, "Dialog", 320 x 200 dialog units, a modal frame with
// a caption and system menu, in MS Sans Serif 8.
constexpr uint16_t kNewDialogId = 1;
constexpr char kNewDialogCaption[] = "Dialog";
constexpr int kNewDialogWidth = 320;
constexpr int kNewDialogHeight = 200;
constexpr char kNewDialogStyle[] = "DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU";
// The value includes kSetFontStyle because a new dialog has a FONT statement, and that statement
// sets this bit.
constexpr uint32_t kNewDialogStyleValue = 0x80C80080 | kSetFontStyle;

// The static id, written as the compiler's readers expect it.
constexpr uint16_t kStaticId = 0xFFFF;

std::string Join(const std::vector<std::string>& parts)
{
  std::string joined;
  for (size_t i = 0; i < parts.size(); ++i) joined += (i ? ", " : "") + parts[i];
  return joined;
}

std::string IdNumber(uint16_t value)
{
  // The static id 0xFFFF is written as -1, so a value of 65535 gives "-1" and a value of 100 gives
  // "100".
  return value == kStaticId ? "-1" : std::to_string(value);
}

std::string WrittenId(const IdText& id)
{
  // A name as written, such as a #define'd symbol, takes the place of the number.
  return id.text.empty() ? IdNumber(id.value) : id.text;
}

// A name written as an id needs <windows.h> when the platform defines it.
void NoteIdName(const std::string& text, HeadersUsed& headers)
{
  if (KnownNameValue(text))
    headers.windows = true;
}

bool Unchanged(const Style& style)
{
  // Written text is reused only while the value still equals the value the text gave when it was
  // read. An empty text has nothing to reuse.
  return !style.text.empty() && style.value == style.textValue;
}

std::string ExtendedStyleText(const Style& style, HeadersUsed& headers)
{
  return Unchanged(style) ? style.text
                          : StyleText(style.value, 0, StyleOwner::Extended, "", headers);
}

// One control statement with the arguments it needs: the style only when it
// differs from the statement's own or something follows it.
std::string ControlLine(const DialogControl& control, bool extended, HeadersUsed& headers)
{
  const ControlKind kind = control.kind;
  std::vector<std::string> args;
  // Text that was read unquoted, such as a name, is written bare. Empty text is always quoted, so
  // the argument is never left blank.
  if (ControlHasText(kind))
    args.push_back(control.textQuoted || control.text.empty() ? QuotedText(control.text)
                                                              : control.text);
  args.push_back(WrittenId(control.id));
  NoteIdName(control.id.text, headers);
  const std::string className =
      kind == ControlKind::Control ? control.className : StandardClassName(kind);
  const std::string style = Unchanged(control.style)
                                ? control.style.text
                                : StyleText(control.style.value, WrittenStyleBase(kind),
                                            StyleOwner::Control, className, headers);
  // A generic CONTROL statement always takes its class and style before its position.
  if (kind == ControlKind::Control) {
    args.push_back(control.classQuoted ? QuotedText(control.className) : control.className);
    args.push_back(style);
  }
  args.push_back(std::to_string(control.x));
  args.push_back(std::to_string(control.y));
  // Arguments are positional, so a help id forces the extended style to be written before it. A
  // help id is only written in a DIALOGEX.
  const bool help = extended && !control.helpId.empty();
  const bool exStyle = help || !control.exStyle.text.empty() || control.exStyle.value != 0;
  // A standard statement writes its style only when it differs from the statement's default, or
  // when an extended style must follow it.
  const bool ownStyle =
      kind != ControlKind::Control &&
      (exStyle || !control.style.text.empty() || control.style.value != DefaultControlStyle(kind));
  // ICON may leave out its width and height, but only when no style follows them.
  if (kind != ControlKind::Icon || ownStyle) {
    args.push_back(std::to_string(control.width));
    args.push_back(std::to_string(control.height));
  }
  if (ownStyle)
    args.push_back(style);
  if (exStyle)
    args.push_back(ExtendedStyleText(control.exStyle, headers));
  if (help)
    args.push_back(control.helpId);
  return std::string("  ") + ControlKeyword(kind) + " " + Join(args) + "\n";
}

std::string FontLine(const DialogFont& font, bool extended)
{
  std::vector<std::string> args{std::to_string(font.points), QuotedText(font.face)};
  // For example, a font with only a charset of 2 writes weight 0 and italic 0 before the 2.
  if (extended && (font.weight || font.italic || font.charset)) {
    // Later values need the earlier ones written; the compiler's defaults
    // are a normal weight and no italic.
    args.push_back(std::to_string(font.weight.value_or(0)));
    if (font.italic || font.charset)
      args.push_back(std::to_string(font.italic.value_or(0)));
    if (font.charset)
      args.push_back(std::to_string(*font.charset));
  }
  return "FONT " + Join(args) + "\n";
}

// The STYLE line, or nothing when the compiler's default gives the style.
std::string StyleLine(const DialogResource& dialog, HeadersUsed& headers)
{
  const uint32_t implied = ImpliedDialogStyle(dialog);
  const uint32_t value = WrittenDialogStyle(dialog);
  if (Unchanged(dialog.style))
    return "STYLE " + dialog.style.text + "\n";
  // Returning nothing relies on the compiler deriving this same value from the default and from
  // CAPTION and FONT.
  if (value == (kDefaultDialogStyle | implied))
    return {};
  // Before CAPTION and FONT the style starts from nothing and FONT adds
  // DS_SETFONT itself; after them it starts from what they added.
  const uint32_t named = StyleWrittenFirst(dialog) && dialog.font ? value & ~kSetFontStyle : value;
  const uint32_t base = StyleWrittenFirst(dialog) ? 0 : implied;
  return "STYLE " + StyleText(named, base, StyleOwner::Dialog, "", headers) + "\n";
}

std::string DialogTextUsing(const DialogResource& dialog, HeadersUsed& headers)
{
  std::vector<std::string> place{std::to_string(dialog.x), std::to_string(dialog.y),
                                 std::to_string(dialog.width), std::to_string(dialog.height)};
  if (dialog.extended && !dialog.helpId.empty())
    place.push_back(dialog.helpId);
  NoteIdName(dialog.name.text, headers);
  std::string text = WrittenId(dialog.name) + (dialog.extended ? " DIALOGEX " : " DIALOG ") +
                     (dialog.memoryFlags.empty() ? "" : dialog.memoryFlags + " ") + Join(place) +
                     "\n";
  std::string captionAndFont;
  if (dialog.caption)
    captionAndFont += "CAPTION " + QuotedText(*dialog.caption) + "\n";
  if (dialog.font)
    captionAndFont += FontLine(*dialog.font, dialog.extended);
  const std::string style = StyleLine(dialog, headers);
  // StyleWrittenFirst keeps the order in which STYLE and CAPTION/FONT stood in the script, because
  // that order changes which base the style builds on.
  text += StyleWrittenFirst(dialog) ? style + captionAndFont : captionAndFont + style;
  // EXSTYLE is written when its kept text is still valid or its value is non-zero. An unchanged
  // text is kept even when it names zero.
  if (Unchanged(dialog.exStyle) || dialog.exStyle.value != 0)
    text += "EXSTYLE " + ExtendedStyleText(dialog.exStyle, headers) + "\n";
  if (!dialog.menu.empty())
    text += "MENU " + dialog.menu + "\n";
  if (!dialog.windowClass.empty())
    text += "CLASS " + dialog.windowClass + "\n";
  for (const std::string& statement : dialog.otherStatements) text += statement + "\n";
  text += "BEGIN\n";
  for (const DialogControl& control : dialog.controls)
    text += ControlLine(control, dialog.extended, headers);
  return text + "END";
}

// Whether a preprocessor line of `text` includes `header`, in any case.
bool Includes(const std::string& text, const std::string& header)
{
  std::string lower;
  // The whole text is lowercased, so callers must pass the header name in lowercase.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t at = lower.find("#include"); at != std::string::npos;
       at = lower.find("#include", at + 1)) {
    const size_t end = lower.find('\n', at);
    // When no line break follows, substr with npos takes the rest of the text.
    if (lower.substr(at, end == std::string::npos ? end : end - at).find(header) !=
        std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

std::string QuotedText(const std::string& text)
{
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A nul ends the string, matching the reader, which drops everything after a nul.
    if (c == '\0')
      break;
    if (c == '"') {
      quoted += "\"\"";
    } else if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Three octal digits, so that a digit after it stays a digit.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string DialogText(const DialogResource& dialog)
{
  HeadersUsed headers;
  return DialogTextUsing(dialog, headers);
}

std::string WriteResourceScript(const ResourceScript& script)
{
  HeadersUsed headers;
  std::vector<std::string> dialogs;
  std::string kept;  // the script's own text, where its includes are
  // kept holds only text from the script itself (its texts and the dialogs written as read), so an
  // include that is already present is not added twice.
  for (const std::string& text : script.texts) kept += text;
  for (size_t i = 0; i < script.dialogs.size(); ++i) {
    // An empty or missing dialogTexts entry means the dialog is generated from the model.
    const bool asRead = i < script.dialogTexts.size() && !script.dialogTexts[i].empty();
    // Generating a dialog fills headers, which must happen before the includes below are decided.
    dialogs.push_back(asRead ? script.dialogTexts[i] : DialogTextUsing(script.dialogs[i], headers));
    if (asRead)
      kept += script.dialogTexts[i];
  }
  std::string added;
  if (headers.windows && !Includes(kept, "windows.h"))
    added += kWindowsInclude;
  if (headers.zeltccStyles && !Includes(kept, "zeltccstyles.h"))
    added += kStylesInclude;
  bool defines = false;
  for (const IdDefinition& definition : script.definitions) {
    // Only definitions the editor added are written. Their values go through IdNumber, so 0xFFFF
    // is written as -1.
    if (definition.added) {
      added += "#define " + definition.name + " " + IdNumber(definition.value) + "\n";
      defines = true;
    }
  }
  if (defines)
    added += "\n";
  std::string first = script.texts.empty() ? std::string() : script.texts.front();
  // This newline keeps the added lines from joining the last line of the first text.
  if (!added.empty() && !first.empty() && first.back() != '\n')
    first += "\n";
  std::string written = first + added;
  for (size_t i = 0; i < dialogs.size(); ++i) {
    written += dialogs[i];
    // texts[i + 1] is the text that follows dialog i. If texts has no such entry, nothing is
    // written after the dialog.
    if (i + 1 < script.texts.size())
      written += script.texts[i + 1];
  }
  return written;
}

ResourceScript NewResourceScript()
{
  ResourceScript script;
  // There are two texts: the header lines before the single dialog, and a line break after it.
  script.texts = {std::string(kHeaderComment) + kWindowsInclude + kStylesInclude + "\n", "\n"};
  DialogResource dialog;
  dialog.name = {std::to_string(kNewDialogId), kNewDialogId};
  dialog.width = kNewDialogWidth;
  dialog.height = kNewDialogHeight;
  dialog.style = {kNewDialogStyleValue, kNewDialogStyle, kNewDialogStyleValue};
  dialog.caption = kNewDialogCaption;
  dialog.font = DialogFont{};
  script.dialogs.push_back(dialog);
  // The empty text marks the dialog to be generated when the script is written.
  script.dialogTexts.push_back(std::string());
  return script;
}
