// "&Ajuda": the section of the delivered help text that belongs to the screen
// on view, over the whole working area, until Esc.
//
// The text is read anew at every display, so what the user typed into it is
// gone, and it is never saved.
#include <QScrollBar>
#include <string>

#include "data/diskette_files.h"
#include "data/help_sections.h"
#include "platform/rtl/text_reader.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/key_codes.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "window/form1.h"

void TForm1::create_help_commands() {
  Ajuda1->OnClick = [this] { Ajuda1Click(); };
  Memo1->OnKeyPress = [this](char& Key) { Memo1KeyPress(Key); };
}

// The text is cut before it goes into the memo, which takes a long text in
// slowly; a file that cannot be read raises its error before the memo is
// touched, so the memo stays as it was. A removal that splits a line break
// leaves half of it, which the memo, as in a loaded file, takes as a line
// break of its own: the insertion point is counted in the text so loaded, where
// that half is two characters. The view starts at the section's top, wherever
// the insertion point lies.
void TForm1::Ajuda1Click() {
  std::string text = vcl::Memo::loaded_text(rtl::read_whole_file(kHelpFile));
  const std::size_t insertion = cut_help_section(text, static_cast<int>(state.modo_ajuda));
  Memo1->load_text(text);
  Memo1->set_sel_start(static_cast<int>(vcl::Memo::loaded_text(text.substr(0, insertion)).size()));
  Memo1->show();
  Memo1->setFocus();
  Memo1->verticalScrollBar()->setValue(0);
}

// The field of the screen below takes the focus; over the header display
// nothing keeps it.
void TForm1::Memo1KeyPress(char& Key) {
  if (Key != vcl::kEsc) return;
  Memo1->hide();
  switch (state.modo_ajuda) {
    case Screen::ProductEntry:
      vr_unitario->setFocus();
      break;
    case Screen::SearchByCode:
    case Screen::SearchByName:
      ed_cod_ent->setFocus();
      break;
    case Screen::HeaderDisplay:
      if (QWidget* focused = focusWidget()) focused->clearFocus();
      break;
  }
}
