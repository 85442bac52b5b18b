// What every command that reads or writes the editor's own files shares:
// the document's messages on standard error and the rule that a file's
// name tells its kind.
#pragma once

#include <ostream>
#include <string>

#include "DocumentHost.h"
#include "UndoBudget.h"

// Shows the document's messages on standard error. The tool names every
// file it writes, so it never asks for a name. Its document's history
// holds as much as the editor's would by default.
class ConsoleHost : public DocumentHost {
 public:
  explicit ConsoleHost(std::ostream& err) : err_(err) {}
  void ShowMessage(const char* text) override { err_ << text << '\n'; }
  bool AskSaveName(std::string&) override { return false; }
  UndoBudget* GetUndoBudget() override { return &budget_; }

 private:
  std::ostream& err_;
  UndoBudget budget_;
};

// A file's name must tell its kind (.wav or .voc) before anything is read
// or written; false, with the message on `err`, when it does not.
bool HasKnownKind(const std::string& path, std::ostream& err);
