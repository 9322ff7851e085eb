// The per-binding handlers, by table position: what a press does, what a refusal does, and the
// change, key-down and key-up rules of the binding's field.
#pragma once

namespace zl {
class TfrmAdvSettings;
}

namespace zl::hotkeys {

void HotKeyPressed(TfrmAdvSettings& dlg, int index);
void HotKeyRegisterFailed(TfrmAdvSettings& dlg, int index);
void FieldChange(TfrmAdvSettings& dlg, int index);
void FieldKeyDown(TfrmAdvSettings& dlg, int index, int& key);
void FieldKeyUp(TfrmAdvSettings& dlg, int index);

}  // namespace zl::hotkeys
