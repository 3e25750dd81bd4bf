#include <QKeySequence>

#include "platform/vcl/component.h"
#include "platform/vcl/menu.h"
#include "window/form1.h"

// The bar, left to right, with each drop-down menu under its bar item. Only the
// bar items "&Cotação", "&Relatórios" and "&Sair" carry shortcuts; the first two
// have no command, so their shortcuts do nothing but are consumed.
void TForm1::create_menu() {
  MainMenu1 = vcl::named(new vcl::MainMenu(this), "MainMenu1");
  setMenuBar(MainMenu1);

  Cotao1 = MainMenu1->add_item(QStringLiteral("Cotao1"), QStringLiteral("&Cotação"),
                               QStringLiteral("Clique aqui para fazer a sua Tamirel"));
  Cotao1->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  Cotao2 = MainMenu1->add_item(Cotao1, QStringLiteral("Cotao2"), QStringLiteral("&Cotação Geral"),
                               QStringLiteral("Tamirel geral"));
  Cotaopelocdigo1 = MainMenu1->add_item(Cotao1, QStringLiteral("Cotaopelocdigo1"),
                                        QStringLiteral("Co&tação pelo código"),
                                        QStringLiteral("Encontrar um produto pelo seu código"));
  Cotaopelonome1 = MainMenu1->add_item(
      Cotao1, QStringLiteral("Cotaopelonome1"), QStringLiteral("Cotação pelo &nome"),
      QStringLiteral("Encontrar um produto pelo seu nome ou parte dele"));

  Relatrios1 = MainMenu1->add_item(QStringLiteral("Relatrios1"), QStringLiteral("&Relatórios"),
                                   QStringLiteral("Clique aqui para emitir os relatórios"));
  Relatrios1->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  Listagem1 = MainMenu1->add_item(Relatrios1, QStringLiteral("Listagem1"),
                                  QStringLiteral("&Listagem de produtos"),
                                  QStringLiteral("Listagem de todos os produtos desta licitação"));
  Conferncia1 = MainMenu1->add_item(Relatrios1, QStringLiteral("Conferncia1"),
                                    QStringLiteral("&Conferência de preços"),
                                    QStringLiteral("Listagem para conferência dos preços cotados"));
  Propostafinal1 = MainMenu1->add_item(Relatrios1, QStringLiteral("Propostafinal1"),
                                       QStringLiteral("Impressão da &Proposta final"),
                                       QStringLiteral("Impressão da proposta dinal de preços"));

  Recomear1 = MainMenu1->add_item(QStringLiteral("Recomear1"), QStringLiteral("R&ecomeçar"),
                                  QStringLiteral("Apagar todos os preços digitados"));
  Recomear1->OnClick = [this] { Recomear1Click(); };
  Ajuda1 = MainMenu1->add_item(QStringLiteral("Ajuda1"), QStringLiteral("&Ajuda"),
                               QStringLiteral("Clique aqui para exibir a ajuda"));

  Sair1 = MainMenu1->add_item(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                              QStringLiteral("Clique aqui para sair do sistema"));
  Sair1->set_menu_shortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Sair1->OnClick = [this] { Sair1Click(); };
}

// The command is open only in the header display, where "Voltar" has saved
// every price typed, unless it failed: then the close saves first, and asks
// when that fails again (form1_close.cpp).
void TForm1::Sair1Click() { close(); }
