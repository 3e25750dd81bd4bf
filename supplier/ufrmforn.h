#pragma once
// The supplier registration dialog: asks for the supplier's name and its CNPJ
// (company) or CPF (person) number, and ends with OK only for a name and a
// number whose check digits are right. It writes nothing and keeps no state:
// the caller runs it through vcl::modals().exec(), then reads result()
// (vcl::mrOk or vcl::mrCancel) and the texts of edtForn and edtCNPJ.
#include <QDialog>

#include "platform/vcl/button.h"
#include "platform/vcl/edit.h"

class QLabel;

class TfrmForn : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmForn(QWidget* owner = nullptr);

  // The components, in the order the form declares them.
  vcl::Edit* const edtForn;
  vcl::Edit* const edtCNPJ;
  QLabel* const Label1;
  QLabel* const Label2;
  vcl::Button* const btnOk;  // hidden: carries the result OK
  vcl::Button* const btnCancelar;
  vcl::Button* const btnTesta;  // the visible "OK"

  void btnTestaClick();
  void edtCNPJKeyPress(char& key);

  // A close request from the window system ends the dialog with Cancel.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};
