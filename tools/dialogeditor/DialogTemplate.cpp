// The in-memory dialog template, laid out as the resource compiler writes
// RT_DIALOG data. All numbers little-endian; strings UTF-16 with a NUL; a
// "name or ordinal" is 0xFFFF then a WORD when it is a number, else a
// string (an absent one is the empty string, a single 0 WORD).
//
//   DIALOG                         DIALOGEX
//   DWORD style                    WORD 1, WORD 0xFFFF
//   DWORD extended style           DWORD help id
//   WORD  control count            DWORD extended style
//   WORD  x, y, cx, cy             DWORD style
//   menu, class: name or ordinal   WORD  control count
//   caption: string                WORD  x, y, cx, cy
//   with DS_SETFONT:               menu, class: name or ordinal
//     WORD points                  caption: string
//     face: string                 with DS_SETFONT:
//                                    WORD points, WORD weight,
//                                    BYTE italic, BYTE character set
//                                    face: string
//
//   each control, from a DWORD boundary of the data:
//   DWORD style                    DWORD help id
//   DWORD extended style           DWORD extended style
//   WORD  x, y, cx, cy             DWORD style
//   WORD  id                       WORD  x, y, cx, cy
//   class: name or ordinal         DWORD id
//   text: name or ordinal          class: name or ordinal
//   WORD  creation data size (0)   text: name or ordinal
//                                  WORD  creation data size (0)
//
// Names that are not quoted strings (menu, class, an ICON's picture) are
// written in capitals, as the compiler does; quoted texts keep their case.
#include "DialogTemplate.h"

#include <cctype>
#include <optional>

#include "ScriptNumber.h"
#include "StyleNames.h"

namespace {

constexpr uint16_t kOrdinalMark = 0xFFFF;
constexpr uint16_t kExtendedVersion = 1;
constexpr uint32_t kSetFont = 0x40;  // DS_SETFONT: the template carries a font
// A font's character set when DIALOGEX's FONT statement names none:
// DEFAULT_CHARSET.
constexpr int kDefaultCharset = 1;

// The predefined window classes' ordinals.
constexpr uint16_t kButtonClass = 0x0080;
constexpr uint16_t kEditClass = 0x0081;
constexpr uint16_t kStaticClass = 0x0082;
constexpr uint16_t kListBoxClass = 0x0083;
constexpr uint16_t kScrollBarClass = 0x0084;
constexpr uint16_t kComboBoxClass = 0x0085;

// CONTROL's class keywords and the classes they stand for.
struct ClassKeyword {
  const char* name;
  uint16_t ordinal;
};
const ClassKeyword kClassKeywords[] = {
    {"BUTTON", kButtonClass},   {"EDIT", kEditClass},           {"STATIC", kStaticClass},
    {"LISTBOX", kListBoxClass}, {"SCROLLBAR", kScrollBarClass}, {"COMBOBOX", kComboBoxClass},
};

// Windows-1252's characters 0x80..0x9F, which are not the Unicode
// characters of the same number; the five it leaves undefined map to
// themselves.
const uint16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::string Capitals(std::string text)
{
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

class TemplateWriter {
 public:
  std::vector<uint8_t> Bytes() && { return std::move(bytes_); }

  void Byte(int value) { bytes_.push_back(static_cast<uint8_t>(value)); }

  void Word(uint32_t value)
  {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }

  void DWord(uint32_t value)
  {
    Word(value & 0xFFFF);
    Word(value >> 16);
  }

  void AlignToDWord()
  {
    while (bytes_.size() % 4) Byte(0);
  }

  void Text(const std::string& text)
  {
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      Word(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
    Word(0);
  }

  void Ordinal(uint16_t ordinal)
  {
    Word(kOrdinalMark);
    Word(ordinal);
  }

  // A resource name as written in the script: a number is an ordinal,
  // anything else a name in capitals.
  void NameOrOrdinal(const std::string& written)
  {
    if (const auto number = ScriptNumber(written))
      Ordinal(static_cast<uint16_t>(*number));
    else
      Text(Capitals(written));
  }

 private:
  std::vector<uint8_t> bytes_;
};

// A help id as written; the template can only carry a number, so a name
// gives 0.
uint32_t HelpIdValue(const std::string& written)
{
  return static_cast<uint32_t>(ScriptNumber(written).value_or(0));
}

// DIALOGEX keeps ids in 32 bits: a negative id (written with a minus, or a
// name standing for -1 such as IDC_STATIC) fills the upper half with ones.
uint32_t ExtendedId(const IdText& id)
{
  const bool negative =
      (!id.text.empty() && id.text[0] == '-') || (id.value == 0xFFFF && !ScriptNumber(id.text));
  return negative ? 0xFFFF0000u | id.value : id.value;
}

std::optional<uint16_t> StatementClass(ControlKind kind)
{
  switch (kind) {
    case ControlKind::Control:
      return std::nullopt;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::GroupBox:
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::RadioButton:
    case ControlKind::AutoRadioButton:
      return kButtonClass;
    case ControlKind::LText:
    case ControlKind::CText:
    case ControlKind::RText:
    case ControlKind::Icon:
      return kStaticClass;
    case ControlKind::EditText:
      return kEditClass;
    case ControlKind::ListBox:
      return kListBoxClass;
    case ControlKind::ComboBox:
      return kComboBoxClass;
    case ControlKind::ScrollBar:
      return kScrollBarClass;
  }
  return std::nullopt;
}

void WriteClass(TemplateWriter& out, const DialogControl& control)
{
  if (const auto ordinal = StatementClass(control.kind)) {
    out.Ordinal(*ordinal);
    return;
  }
  if (control.classQuoted) {
    out.Text(Capitals(control.className));
    return;
  }
  const std::string keyword = Capitals(control.className);
  for (const ClassKeyword& entry : kClassKeywords) {
    if (keyword == entry.name) {
      out.Ordinal(entry.ordinal);
      return;
    }
  }
  out.NameOrOrdinal(control.className);
}

void WriteControlText(TemplateWriter& out, const DialogControl& control)
{
  if (!ControlHasText(control.kind))
    out.Text("");
  else if (control.textQuoted)
    out.Text(control.text);
  else
    out.NameOrOrdinal(control.text);
}

void WriteControl(TemplateWriter& out, const DialogControl& control, bool extended)
{
  out.AlignToDWord();
  // ICON takes its size from the picture: the compiler writes 0 whatever
  // size the statement gives.
  const bool icon = control.kind == ControlKind::Icon;
  const int width = icon ? 0 : control.width;
  const int height = icon ? 0 : control.height;
  if (extended) {
    out.DWord(HelpIdValue(control.helpId));
    out.DWord(control.exStyle.value);
    out.DWord(control.style.value);
  } else {
    out.DWord(control.style.value);
    out.DWord(control.exStyle.value);
  }
  out.Word(control.x);
  out.Word(control.y);
  out.Word(width);
  out.Word(height);
  if (extended)
    out.DWord(ExtendedId(control.id));
  else
    out.Word(control.id.value);
  WriteClass(out, control);
  WriteControlText(out, control);
  out.Word(0);
}

// CLASS as written: a quoted string is a name whatever it says.
void WriteWindowClass(TemplateWriter& out, const std::string& written)
{
  if (written.size() >= 2 && written.front() == '"' && written.back() == '"')
    out.Text(Capitals(written.substr(1, written.size() - 2)));
  else if (written.empty())
    out.Text("");
  else
    out.NameOrOrdinal(written);
}

void WriteFont(TemplateWriter& out, const DialogResource& dialog)
{
  const DialogFont font = dialog.font.value_or(DialogFont{0, "", {}, {}, {}});
  out.Word(font.points);
  if (dialog.extended) {
    out.Word(font.weight.value_or(0));
    out.Byte(font.italic.value_or(0));
    out.Byte(font.charset.value_or(kDefaultCharset));
  }
  out.Text(font.face);
}

}  // namespace

std::vector<uint8_t> DialogTemplateBytes(const DialogResource& dialog)
{
  // A FONT statement gives the dialog DS_SETFONT, so a dialog with a font
  // has the bit even where its style word was set without it.
  const uint32_t style = dialog.style.value | (dialog.font ? kSetFont : 0);
  TemplateWriter out;
  if (dialog.extended) {
    out.Word(kExtendedVersion);
    out.Word(kOrdinalMark);
    out.DWord(HelpIdValue(dialog.helpId));
    out.DWord(dialog.exStyle.value);
    out.DWord(style);
  } else {
    out.DWord(style);
    out.DWord(dialog.exStyle.value);
  }
  out.Word(static_cast<uint32_t>(dialog.controls.size()));
  out.Word(dialog.x);
  out.Word(dialog.y);
  out.Word(dialog.width);
  out.Word(dialog.height);
  if (dialog.menu.empty())
    out.Text("");
  else
    out.NameOrOrdinal(dialog.menu);
  WriteWindowClass(out, dialog.windowClass);
  out.Text(dialog.caption.value_or(""));
  if (style & kSetFont)
    WriteFont(out, dialog);
  for (const DialogControl& control : dialog.controls) WriteControl(out, control, dialog.extended);
  return std::move(out).Bytes();
}
