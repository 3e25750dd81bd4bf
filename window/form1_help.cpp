// "&Ajuda": the section of the delivered help text that belongs to the screen
// on view, over the whole working area, until Esc.
//
// The sections lie at fixed character offsets of the text as the memo holds it,
// every line break counted as CR LF whatever the file has. The text is read
// anew at every display, so what the user typed into it is gone, and it is
// never saved.
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/rtl/text_reader.h"
#include "platform/vcl/edit.h"
#include "platform/vcl/memo.h"
#include "platform/vcl/menu.h"
#include "window/form1.h"

namespace {

constexpr char kArquivoAjuda[] = "leiame.txt";

// A range the section leaves out: its start and length, counted in the text
// the removal before it left.
struct Removal {
  std::size_t start;
  std::size_t length;
};

struct HelpSection {
  int modo_ajuda;
  Removal first;
  std::optional<Removal> second;
};

const HelpSection kSections[] = {
    {1, {1480, 10000}, std::nullopt},
    {2, {0, 1480}, Removal{740, 1000}},
    {3, {0, 2270}, Removal{162, 2220}},
    {4, {0, 2430}, std::nullopt},
};

// Deletes the range as a memo deletes a selection, a start or an end beyond
// the text taken as its end; answers where the insertion point is left.
std::size_t remove(std::string& text, const Removal& removal) {
  const std::size_t start = std::min(removal.start, text.size());
  text.erase(start, removal.length);
  return start;
}

// Cuts the text down to the section of `modo_ajuda`; answers the insertion
// point, where the last removal was made.
std::size_t cut_section(std::string& text, int modo_ajuda) {
  const auto* section =
      std::find_if(std::begin(kSections), std::end(kSections),
                   [modo_ajuda](const HelpSection& s) { return s.modo_ajuda == modo_ajuda; });
  if (section == std::end(kSections)) return 0;
  std::size_t insertion = remove(text, section->first);
  if (section->second) insertion = remove(text, *section->second);
  return insertion;
}

}  // namespace

void TForm1::create_help_commands() {
  Ajuda1->OnClick = [this] { Ajuda1Click(); };
  Memo1->OnKeyPress = [this](char& Key) { Memo1KeyPress(Key); };
}

// The text is cut before it goes into the memo, which takes a long text in
// slowly; a file that cannot be read raises its error before the memo is
// touched, so the memo stays as it was. A removal that splits a line break
// leaves half of it, which the memo, as in a loaded file, takes as a line
// break of its own. The view starts at the section's top, wherever the
// insertion point lies.
void TForm1::Ajuda1Click() {
  std::string texto = vcl::Memo::loadedText(rtl::read_whole_file(kArquivoAjuda));
  const std::size_t insercao = cut_section(texto, state.modo_ajuda);
  Memo1->loadText(texto);
  Memo1->setSelStart(static_cast<int>(insercao));
  Memo1->show();
  Memo1->setFocus();
  Memo1->verticalScrollBar()->setValue(0);
}

// At most one of the two fields is on view; over the header display neither
// is, and nothing keeps the focus.
void TForm1::Memo1KeyPress(char& Key) {
  if (Key != 27) return;
  Memo1->hide();
  if (!vr_unitario->isHidden()) vr_unitario->setFocus();
  if (!ed_cod_ent->isHidden()) ed_cod_ent->setFocus();
  if (vr_unitario->isHidden() && ed_cod_ent->isHidden())
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}
