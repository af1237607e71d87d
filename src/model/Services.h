// What the core asks of the window around it: sounds and messages. The
// table installs its own implementation; tests install one that records
// what was asked. With none installed, requests are ignored.
#pragma once

#include "model/Message.h"

namespace quintrel {

enum class TBeep { Info, Warning, Question };

class TServices {
 public:
  virtual ~TServices() = default;
  virtual void Beep(TBeep) {}
  // A message box with an OK button, its text composed by the window in
  // its language (model/Message.h).
  virtual void ShowMessage(const TMessage& /*message*/) {}
};

TServices& Services();
void SetServices(TServices* services);  // nullptr: ignore requests

inline void BeepInfo() { Services().Beep(TBeep::Info); }
inline void BeepWarning() { Services().Beep(TBeep::Warning); }

}  // namespace quintrel
