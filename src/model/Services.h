// What the core asks of the window around it: sounds and messages. The
// table installs its own implementation; tests install one that records
// what was asked. With none installed, requests are ignored.
#pragma once

#include <string>

namespace quintrel {

enum class TBeep { Info, Warning, Question };

class TServices {
 public:
  virtual ~TServices() = default;
  virtual void Beep(TBeep) {}
  // A message box with an OK button; the text is Windows-1252.
  virtual void ShowMessage(const std::string& /*text*/) {}
};

TServices& Services();
void SetServices(TServices* services);  // nullptr: ignore requests

inline void BeepInfo() { Services().Beep(TBeep::Info); }
inline void BeepWarning() { Services().Beep(TBeep::Warning); }

}  // namespace quintrel
