// Control objects over the system's control classes and the custom-control
// kit's ("BorBtn", "BorCheck", "BorRadio", "BorStatic" of BWCC.DLL).
//
// Each control has two constructors: with an id, text and position it
// creates its own window when its parent is set up; with a resource id it
// binds to that item of its parent dialog's template. Either way the window
// is subclassed, so the object sees the control's messages first.
//
// Transfer record fields (a plain struct, one member per transferring
// control in creation order):
//   TStatic, TEdit   char[TextLen]       text, zero-terminated
//   TCheckBox,
//   TRadioButton     WORD                check state (BST_UNCHECKED/BST_CHECKED)
//   TScrollBar       TScrollBarData      range and position
//   TComboBox        TComboBoxData*      the list and its selection
// Statics take part only after EnableTransfer; buttons and group boxes never.
#pragma once

#include "Window.h"

#include <string>
#include <vector>

class TControl : public TWindow {
 public:
  TControl(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h);
  TControl(TWindowsObject* parent, int resourceId);

  // The window text, at most maxChars - 1 characters and a zero.
  int GetText(char* buffer, int maxChars);
  void SetText(const char* text);

 protected:
  // Control classes belong to the system or the kit; nothing to register.
  bool Register() override { return true; }
};

class TButton : public TControl {
 public:
  TButton(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h,
          bool isDefault);
  TButton(TWindowsObject* parent, int resourceId);
  const char* GetClassName() override { return "BUTTON"; }
};

// An automatic check box.
class TCheckBox : public TControl {
 public:
  TCheckBox(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h);
  TCheckBox(TWindowsObject* parent, int resourceId);
  const char* GetClassName() override { return "BUTTON"; }

  WORD GetCheck();
  void SetCheck(WORD state);
  void Check() { SetCheck(BST_CHECKED); }
  void Uncheck() { SetCheck(BST_UNCHECKED); }
  void Toggle() { SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED); }

  size_t Transfer(void* field, int direction) override;
  size_t TransferAlignment() const override { return alignof(WORD); }
};

// An automatic radio button.
class TRadioButton : public TCheckBox {
 public:
  TRadioButton(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h);
  using TCheckBox::TCheckBox;
};

class TGroupBox : public TControl {
 public:
  TGroupBox(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h);
  TGroupBox(TWindowsObject* parent, int resourceId);
  const char* GetClassName() override { return "BUTTON"; }
};

class TStatic : public TControl {
 public:
  // textLen: the text's room in the transfer record, the zero included.
  TStatic(TWindowsObject* parent, int id, const char* title, int x, int y, int w, int h,
          int textLen);
  TStatic(TWindowsObject* parent, int resourceId, int textLen);
  const char* GetClassName() override { return "STATIC"; }

  int TextLen;

  void Clear() { SetText(""); }
  size_t Transfer(void* field, int direction) override;
};

// A single-line edit (multiline on request) holding at most TextLen - 1 characters.
class TEdit : public TStatic {
 public:
  TEdit(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h, int textLen,
        bool multiline);
  TEdit(TWindowsObject* parent, int resourceId, int textLen);
  const char* GetClassName() override { return "EDIT"; }
  void SetupWindow() override;

  // Line `lineNumber`, at most maxChars - 1 characters and a zero; returns its length.
  int GetLine(char* buffer, int maxChars, int lineNumber);
};

// Transfer field of a scroll bar.
struct TScrollBarData {
  short LowValue;
  short HighValue;
  short Position;
};

// A scroll bar that moves itself: line and page actions by LineMagnitude and
// PageMagnitude, the thumb where it is dragged, top and bottom to the ends.
// The end of a scroll action (SB_ENDSCROLL) goes on to the parent's
// HandleCommand with the bar's id.
class TScrollBar : public TControl {
 public:
  TScrollBar(TWindowsObject* parent, int id, int x, int y, int w, int h, bool isHScrollBar);
  TScrollBar(TWindowsObject* parent, int resourceId);
  const char* GetClassName() override { return "SCROLLBAR"; }
  // The range becomes 0 ... 100.
  void SetupWindow() override;

  int LineMagnitude = 1;
  int PageMagnitude = 10;

  void GetRange(int& low, int& high);
  void SetRange(int low, int high);
  int GetPosition();
  // Moves the thumb, kept inside the range.
  void SetPosition(int position);

  size_t Transfer(void* field, int direction) override;
  size_t TransferAlignment() const override { return alignof(TScrollBarData); }

 protected:
  bool HandleNotification(TMessage& msg) override;
};

// Transfer data of a combo box: the list, and the text of the selection.
struct TComboBoxData {
  std::vector<std::string> Strings;
  std::string Selection;

  // Appends `text`; it becomes the selection when isSelected.
  void AddString(const char* text, bool isSelected = false);
};

class TComboBox : public TControl {
 public:
  // style: CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST (and more CBS_ bits).
  TComboBox(TWindowsObject* parent, int id, int x, int y, int w, int h, DWORD style, int textLen);
  TComboBox(TWindowsObject* parent, int resourceId, int textLen);
  const char* GetClassName() override { return "COMBOBOX"; }
  void SetupWindow() override;

  int TextLen;  // room for the selection's text, the zero included

  int AddString(const char* text);
  void ClearList();
  int GetCount();
  std::string GetString(int index);
  int GetSelIndex();
  int SetSelIndex(int index);
  // Selects the first entry from `startIndex` on (-1: the whole list) that
  // begins with `prefix`; returns its index or CB_ERR.
  int SetSelString(const char* prefix, int startIndex);

  size_t Transfer(void* field, int direction) override;
  size_t TransferAlignment() const override { return alignof(TComboBoxData*); }
};

// The kit-aware variants differ only in their window class.
class TBButton : public TButton {
 public:
  using TButton::TButton;
  const char* GetClassName() override { return "BorBtn"; }
};

class TBCheckBox : public TCheckBox {
 public:
  using TCheckBox::TCheckBox;
  const char* GetClassName() override { return "BorCheck"; }
};

class TBRadioButton : public TRadioButton {
 public:
  using TRadioButton::TRadioButton;
  const char* GetClassName() override { return "BorRadio"; }
};

class TBStatic : public TStatic {
 public:
  using TStatic::TStatic;
  const char* GetClassName() override { return "BorStatic"; }
};
