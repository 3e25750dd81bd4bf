#pragma once
// The last save of what was typed when the process ends from inside Qt, with
// no close and no return to the message loop: the exit Qt calls when the
// connection to the X server breaks (the server ended, a remote session
// dropped), or a fatal message. A save that fails says so on standard error.
// Armed for the life of the object.
class TForm1;

class ProcessEndSave {
 public:
  explicit ProcessEndSave(TForm1& window);
  ~ProcessEndSave();
  ProcessEndSave(const ProcessEndSave&) = delete;
  ProcessEndSave& operator=(const ProcessEndSave&) = delete;
};
