#pragma once
// The main window: the header of the purchase, the entry screen, the two
// searches and the help text over them, the menu through which every command is
// chosen and the status bar that shows the hint of what lies under the pointer.
//
// One class in several files, one per concern:
//   form1.cpp          the window, its components and its four states
//   form1_menu.cpp     the menu, its shortcuts and "&Sair"
//   form1_hints.cpp    the status bar and the hints
//   form1_create.cpp   the creation and show steps
//   form1_products.cpp the product tables, the conversion and ensure_converted(),
//                      the road of every command that loads or converts them
//   form1_restart.cpp  "R&ecomeçar"
//   form1_reports.cpp  "&Listagem de produtos", "&Conferência de preços", the print callback
//                      and run_report(), the settings of every report's run
//   form1_entry.cpp    the entry screen: "&Cotação Geral", the display, the steps, "Voltar"
//   form1_price.cpp    the price and brand fields
//   form1_close.cpp    a close from outside the program's commands
//   form1_proposal.cpp "Impressão da &Proposta final" and "regin.txt"
//   form1_help.cpp     "&Ajuda", the help text over any state
//   form1_search.cpp   the searches by code and by name; their walk is
//                      data/product_search.h
//
// The window owns the program state (data/tables.h): its table logic lives in
// data/ and reports/, and state.modo_ajuda alone says which screen is on view.
// The long file tasks reach the progress window through barra(), which the
// program block attaches after creating it.
#include <QMainWindow>
#include <string>
#include <vector>

#include "data/tables.h"
#include "platform/report/report_system.h"

class Progress;
class Tbarra;
struct SearchLook;

namespace vcl {
class ApplicationEvents;
class Button;
class Edit;
class Label;
class MainMenu;
class MenuItem;
class Memo;
class StatusBar;
}  // namespace vcl

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  dad_state state;

  // Header display.
  vcl::Label* cidade = nullptr;
  vcl::Label* fornecedor = nullptr;
  vcl::Label* cnpj_cpf = nullptr;
  vcl::Label* processo = nullptr;
  vcl::Label* tipo = nullptr;

  // Product entry.
  vcl::Label* l_cod = nullptr;
  vcl::Label* cod = nullptr;
  vcl::Label* Cont_prod = nullptr;
  vcl::Label* l_prod = nullptr;
  vcl::Label* prod = nullptr;
  vcl::Label* l_un = nullptr;
  vcl::Label* unid = nullptr;
  vcl::Label* l_quan = nullptr;
  vcl::Label* quant = nullptr;
  vcl::Label* l_vr_unitario = nullptr;
  vcl::Edit* vr_unitario = nullptr;
  vcl::Label* l_marca = nullptr;
  vcl::Edit* marca = nullptr;
  vcl::Label* l_vr_total = nullptr;
  vcl::Label* vr_total = nullptr;
  vcl::Memo* desc = nullptr;
  vcl::Button* anterior = nullptr;
  vcl::Button* prox = nullptr;
  vcl::Button* volta = nullptr;

  // Both searches.
  vcl::Label* lab_cod_ent = nullptr;
  vcl::Edit* ed_cod_ent = nullptr;
  vcl::Button* bt_busca_prd_nome = nullptr;

  // Any state.
  vcl::Memo* Memo1 = nullptr;
  vcl::StatusBar* StatusBar1 = nullptr;

  vcl::MainMenu* MainMenu1 = nullptr;
  vcl::MenuItem* Cotao1 = nullptr;
  vcl::MenuItem* Cotao2 = nullptr;
  vcl::MenuItem* Cotaopelocdigo1 = nullptr;
  vcl::MenuItem* Cotaopelonome1 = nullptr;
  vcl::MenuItem* Relatrios1 = nullptr;
  vcl::MenuItem* Listagem1 = nullptr;
  vcl::MenuItem* Conferncia1 = nullptr;
  vcl::MenuItem* Propostafinal1 = nullptr;
  vcl::MenuItem* Recomear1 = nullptr;
  vcl::MenuItem* Ajuda1 = nullptr;
  vcl::MenuItem* Sair1 = nullptr;

  vcl::ApplicationEvents* ApplicationEvents1 = nullptr;

  // The report engine, created with the window; its OnPrint is RvSystem1Print.
  report::ReportSystem RvSystem1{this};

  // The four states. Each shows and enables what its state needs, hides the
  // rest, sets the bar items and the focus, and sets state.modo_ajuda, the one
  // record of the screen on view. The help memo is left as it is: it lies over
  // any state.
  void show_header_display();
  void show_product_entry();
  void show_search_by_code();
  void show_search_by_name();

  // The progress window, created by the program block after this window.
  void set_progress_window(Tbarra* window);
  Progress& barra();

  // The creation and show steps (form1_create.cpp).
  void FormCreate();
  void FormShow();
  void testaFornecedor();
  void cria_tab_dados();

  void Sair1Click();
  void ApplicationEvents1Hint();

  // The product tables and the conversion of the delivered product files
  // (form1_products.cpp), and "R&ecomeçar" (form1_restart.cpp).
  void carrega_matriz(const std::string& selector);
  void grava_dados();
  void descarrega_matriz();
  void cria_tab_produtos();
  void Recomear1Click();

  // The report commands and the print callback (form1_reports.cpp).
  void Listagem1Click();
  void Conferncia1Click();
  void RvSystem1Print(report::Report& Sender);

  // The entry screen (form1_entry.cpp) and its price and brand fields
  // (form1_price.cpp).
  void Cotao2Click();
  void entra_dados();
  void proxClick();
  void anteriorClick();
  void voltaClick();
  void vr_unitarioChange();
  void marcaChange();
  void vr_unitarioKeyPress(char& Key);
  void marcaKeyPress(char& Key);

  // The end of the program (form1_close.cpp). Saves what was typed on the
  // entry screen and is not in "dados.tmr" yet, as "Voltar" saves it; throws
  // what the save threw, every price still held. "Voltar" itself and
  // ensure_converted() save by it too.
  void save_typed_prices();
  // The same save for the end of the desktop session; false when it failed,
  // its error shown only when `may_show_error`.
  bool save_before_end(bool may_show_error);
  // The same table written by the data layer alone, touching no component,
  // for a process that ends from inside Qt (the display went away); a failed
  // write throws its error. The tables stay as they are.
  void save_at_process_end();
  // Closes the window, which ends the program, without saving or asking: the
  // caller has tried the save already.
  void close_without_asking();

  // The final proposal (form1_proposal.cpp).
  void Propostafinal1Click();
  void grava_dados_finais();

  // The help display (form1_help.cpp).
  void Ajuda1Click();
  void Memo1KeyPress(char& Key);

  // The product search (form1_search.cpp).
  void Cotaopelocdigo1Click();
  void Cotaopelonome1Click();
  void bt_busca_prd_nomeClick();
  void ed_cod_entKeyPress(char& Key);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The construction steps, in the constructor's order.
  void create_window();
  void create_header_display();
  void create_product_entry();
  void create_searches();
  void create_help_memo();
  void create_status_bar();
  void create_menu();
  void create_report_commands();
  void create_entry_commands();
  void create_help_commands();
  void create_search_commands();
  void set_tab_order();

  void connect_hint_handler();
  void enable_commands(bool on);
  void show_search(const SearchLook& look);
  bool in_product_entry() const;
  TProduto* current_product();
  void open_found_product();

  // The start of every command that loads or converts the tables: saves first
  // what a failed "Voltar" left in memory, then converts the delivered product
  // files if they never were. A failed save raises its error with every price
  // still held, so the command stops there. The searches call it when they
  // are chosen, which is the only way into their button.
  void ensure_converted();
  // Makes every setting of a report's run, then runs it.
  void run_report(report::ReportDest destination, report::PageOrientation orientation,
                  const char* tipo_relatorio);

  QWidget* client_ = nullptr;  // the client area: the working area over the status bar
  std::vector<QWidget*> header_labels_;
  std::vector<QWidget*> entry_components_;
  std::vector<QWidget*> search_components_;
  Tbarra* barra_ = nullptr;
  bool shown_before_ = false;
  // The table holds prices typed on the entry screen whose save failed: set by
  // "Voltar" until its save succeeds, cleared by "R&ecomeçar".
  bool typed_prices_unsaved_ = false;
  bool closing_without_asking_ = false;
  // The entry screen's table, or one whose save failed.
  bool holds_unsaved_prices() const;
  // The close's save; when it fails, the error and the question whether to end.
  bool saved_or_given_up();
};
