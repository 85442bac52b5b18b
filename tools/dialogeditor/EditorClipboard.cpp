// Cut, Copy and Paste of controls through the system clipboard: the
// selection's text goes there in the editor's own format and as plain text,
// so the controls can be pasted into another dialog of the editor or into a
// script in a text editor. Paste takes the editor's format, else plain text.
#include <cstring>
#include <optional>
#include <string>

#include "EditorState.h"

namespace {

HGLOBAL TextBlock(const std::string& text)
{
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (!block)
    return nullptr;
  if (void* bytes = GlobalLock(block)) {
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
  }
  GlobalFree(block);
  return nullptr;
}

// Hands `text` to the clipboard as `format`; the clipboard owns it once
// taken.
void PutText(UINT format, const std::string& text)
{
  HGLOBAL block = TextBlock(text);
  if (block && !SetClipboardData(format, block))
    GlobalFree(block);
}

// The text of the clipboard in `format`, if it has one.
std::optional<std::string> ClipboardText(UINT format)
{
  HANDLE block = GetClipboardData(format);
  const auto* bytes = block ? static_cast<const char*>(GlobalLock(block)) : nullptr;
  if (!bytes)
    return std::nullopt;
  std::string text(bytes, strnlen(bytes, GlobalSize(block)));
  GlobalUnlock(block);
  return text;
}

}  // namespace

void CopyToClipboard(EditorState& state)
{
  if (state.design->Selection().empty() || !OpenClipboard(state.main))
    return;
  const std::string text = state.design->CopySelection();
  EmptyClipboard();
  PutText(state.clipboardFormat, text);
  PutText(CF_TEXT, text);
  CloseClipboard();
  UpdateMenus(state);
}

void PasteFromClipboard(EditorState& state)
{
  if (!OpenClipboard(state.main))
    return;
  std::optional<std::string> text = ClipboardText(state.clipboardFormat);
  if (!text)
    text = ClipboardText(CF_TEXT);
  CloseClipboard();
  if (text && state.design->Paste(*text))
    DesignChanged(state);
}
