// The toolbar as the view of the desktop elements: the element buttons busy while their operation runs,
// the pictures of the states, the blinking restore button, the desktop colour selector and the restore
// of the start with the toolbar busy.
#include "toolbar/ElementsView.h"

#include "advsettings/AdvSettingsForm.h"
#include "config/Options.h"
#include "desktop/DesktopElements.h"
#include "firstrun/AboutForm.h"
#include "toolbar/MainForm.h"
#include "ui/Application.h"

namespace zl {

int ElementGlyph(int state) { return state == 1 ? kGlyphElementOn : kGlyphElementOff; }

void RepaintSkinnedForms(const ToolbarServices& windows) {
    if (windows.frmMain) windows.frmMain->Repaint();
    if (windows.frmAdvSettings) windows.frmAdvSettings->Repaint();
    if (windows.frmAbout) windows.frmAbout->Repaint();
}

void StoreToolbarTopPosition(TfrmMain& form) {
    // Into the document only; the file is written at exit or by the next save.
    form.frmstorConfiguration->SetStoredValue("frmTopPos", std::int64_t{form.Top()});
    form.frmstorConfiguration->SaveFormPlacement();
}

namespace {

// The restore button's normal glyph: the light set is in use when btnConfigSets shows entry 12.
int NormalRestoreGlyph(const TfrmMain& f) {
    return f.btnConfigSets->ImageIndex() == kGlyphConfigSetsLight ? kGlyphRestoreLight : kGlyphRestoreDark;
}

void SetRestoreGlyph(TfrmMain& f, int glyph) {
    f.btnRestoreOriginalSettings->SetImageIndex(glyph);
    f.btnRestoreOriginalSettings->SetHotImageIndex(glyph);
}

// Disables a control (or the form) for the life of the scope; enabled again also when the work fails.
class DisabledWhile {
public:
    explicit DisabledWhile(ui::Control& c) : c_(c) { c_.SetEnabled(false); }
    ~DisabledWhile() { c_.SetEnabled(true); }
    DisabledWhile(const DisabledWhile&) = delete;
    DisabledWhile& operator=(const DisabledWhile&) = delete;

private:
    ui::Control& c_;
};

}  // namespace

ui::Button* TfrmMain::ElementButton(desktop::Element element) const {
    switch (element) {
        case desktop::Element::Icons: return btnIcons;
        case desktop::Element::Gadgets: return btnGadgets;
        case desktop::Element::Taskbar: return btnTaskbar;
        case desktop::Element::Background: break;
    }
    return btnBackground;
}

bool TfrmMain::ShowsState() const { return Visible() || PopupMenu->Tag == 1; }

void TfrmMain::OperationBegins(desktop::Element element, bool repaintForms) {
    ElementButton(element)->SetEnabled(false);
    if (repaintForms) RepaintSkinnedForms(svc);
    svc.app.SetScreenCursor(ui::Cursor::HourGlass);
}

void TfrmMain::OperationDone(desktop::Element) {
    if (Visible()) UpdateRestoreButton();
}

void TfrmMain::OperationEnds(desktop::Element element) noexcept {
    svc.app.SetScreenCursor(ui::Cursor::Default);
    ElementButton(element)->SetEnabled(true);
}

void TfrmMain::TaskbarSet(bool hidden) {
    // Without a taskbar the tray icon is hard to reach: the commands that leave only the tray icon are
    // off, and the toolbar comes into view.
    mnuToggleZephLoom->Enabled = !hidden;
    btnTray->SetEnabled(!hidden);
    if (hidden) EnsureToolbarShown();
}

void TfrmMain::EnsureToolbarShown() {
    if (svc.options.noForcedShow) return;
    if (Visible()) return;
    Show();
    doCollapse();
}

// The selector takes clicks only while the original background is off.
void TfrmMain::BackgroundSet(bool replaced) { sColorSelect1->SetEnabled(replaced); }

platform::Color TfrmMain::ChosenColor() const { return sColorSelect1->ColorValue(); }

void TfrmMain::StateChanged() {
    const auto& e = svc.elements;
    btnIcons->SetImageIndex(ElementGlyph(e.STATE_ICONS));
    btnGadgets->SetImageIndex(ElementGlyph(e.STATE_GADGETS));
    btnTaskbar->SetImageIndex(ElementGlyph(e.STATE_TASKBAR));
    btnBackground->SetImageIndex(ElementGlyph(e.STATE_BACKGROUND));
    pupHideIcons->ImageIndex = ElementGlyph(e.STATE_ICONS);
    pupGadgets->ImageIndex = ElementGlyph(e.STATE_GADGETS);
    pupTaskbar->ImageIndex = ElementGlyph(e.STATE_TASKBAR);
    pupBackground->ImageIndex = ElementGlyph(e.STATE_BACKGROUND);
    UpdateRestoreButton();
    RepaintSkinnedForms(svc);
}

void TfrmMain::SafetyNet(bool on) { tDesktopState->SetEnabled(on); }

void TfrmMain::ShowStartSnapshot() {
    const auto& e = svc.elements;
    if (e.DesktopBGcolorRead) sColorSelect1->SetColorValue(e.DesktopBGcolorAtStart);
    imgBgColorSel->Images = ui::ImageListKind::Icons16;
    imgBgColorSel->SetImageIndex(kGlyphColorOverlay);
    btnTaskbar->SetImageIndex(ElementGlyph(e.STATE_TASKBAR));
    pupTaskbar->ImageIndex = ElementGlyph(e.STATE_TASKBAR);
    btnGadgets->SetImageIndex(ElementGlyph(e.STATE_GADGETS));
    pupGadgets->ImageIndex = ElementGlyph(e.STATE_GADGETS);
}

void TfrmMain::UpdateRestoreButton() {
    if (!svc.elements.RestorePending()) {
        tBlinkRestorebtn->SetEnabled(false);
        SetRestoreGlyph(*this, NormalRestoreGlyph(*this));
    } else {
        tBlinkRestorebtn->SetEnabled(true);
    }
}

void TfrmMain::tBlinkRestorebtnTimer() {
    // The dialog and the about window keep the button as it is.
    if ((svc.frmAdvSettings && svc.frmAdvSettings->Visible()) || (svc.frmAbout && svc.frmAbout->Visible())) return;
    const int shown = btnRestoreOriginalSettings->ImageIndex();
    if (shown == kGlyphRestoreLight || shown == kGlyphRestoreDark) {
        SetRestoreGlyph(*this, kGlyphRestoreBlink);
    } else if (shown == kGlyphRestoreBlink) {
        SetRestoreGlyph(*this, NormalRestoreGlyph(*this));
    }
    RepaintSkinnedForms(svc);
}

void TfrmMain::RestoreInitialSettings() {
    DisabledWhile buttonOff(*btnRestoreOriginalSettings);
    DisabledWhile formOff(*this);
    svc.app.SetScreenCursor(ui::Cursor::HourGlass);
    // Declared last, so the cursor comes back first, then the window and the button are enabled.
    struct DefaultCursorAtEnd {
        ui::Application& app;
        ~DefaultCursorAtEnd() { app.SetScreenCursor(ui::Cursor::Default); }
    } cursorBack{svc.app};

    StoreToolbarTopPosition(*this);
    svc.elements.RestoreStart();
    ClearFocus();
    RepaintSkinnedForms(svc);
}

void TfrmMain::sColorSelect1Change() {
    // The colour restored with the settings at start is only the selector's value, not a pick.
    if (svc.Starting) return;
    svc.app.SetScreenCursor(ui::Cursor::HourGlass);
    sColorSelect1->SetEnabled(false);
    struct EndOfPick {
        TfrmMain& f;
        ~EndOfPick() {
            f.svc.app.SetScreenCursor(ui::Cursor::Default);
            f.sColorSelect1->SetEnabled(true);
        }
    } end{*this};

    // Undo what the mouse-down did for the colour dialog.
    if (svc.frmAdvSettings && svc.frmAdvSettings->Visible()) svc.frmAdvSettings->SetStyle(ui::FormStyle::StayOnTop);
    SetStyle(chkStayOnTop->Checked() ? ui::FormStyle::StayOnTop : ui::FormStyle::Normal);
    svc.elements.PickColor(sColorSelect1->ColorValue());
}

void TfrmMain::sColorSelect1MouseDown() {
    // The colour dialog must not open behind the program's own windows.
    SetStyle(ui::FormStyle::Normal);
    const bool dialog = svc.frmAdvSettings && svc.frmAdvSettings->Visible();
    if (dialog) svc.frmAdvSettings->SetStyle(ui::FormStyle::Normal);
    svc.os.desktop.PutWindowAtBottom(Handle());
    if (dialog) svc.os.desktop.PutWindowAtBottom(svc.frmAdvSettings->Handle());
}

}  // namespace zl
