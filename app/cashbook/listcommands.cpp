#include "app/cashbook/listcommands.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

#include "app/cashbook/frmadicionar.h"
#include "app/cashbook/frmeditarbanco.h"
#include "app/cashbook/modgeral.h"
#include "app/cashbook/moneylineedit.h"
#include "app/core/ModfuncBasicas.h"
#include "app/core/config.h"
#include "app/core/errors.h"
#include "app/core/frmcarregando.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/ado/connection.h"
#include "platform/controls/button.h"
#include "platform/controls/datefield.h"
#include "platform/controls/listview.h"
#include "platform/controls/progressbar.h"
#include "platform/currency.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/steps.h"

namespace modgeral {

namespace {

// Columns of the accounts list after the name (ListItem::subItem).
constexpr int kCurrentBalanceColumn = 1;
constexpr int kNotesColumn = 2;

}  // namespace

void editarpagar() {
  frmprincipal* principal = forms::loadedInstance<frmprincipal>();
  if (!principal || principal->lstpagar->count() == 0) return;
  const controls::ListItem selecionada = principal->lstpagar->selectedItem();
  if (!selecionada) return;
  bool numero = false;
  const qint64 codigo = selecionada.text().toLongLong(&numero);
  if (!numero) return;

  frmadicionar& janela = forms::shared<frmadicionar>();
  forms::showModeless(&janela);
  codigoeditado = codigo;
  ado::Recordset entrada;
  skipOnError([&] {
    entrada =
        conexao->query(QStringLiteral("SELECT * FROM pagar WHERE \"código\" = ?"), {codigoeditado});
  });
  janela.carregarbanco();
  // A field that cannot be read (the row is gone) leaves its box as it was.
  skipOnError([&] { janela.cboorigem->setEditText(entrada.text(QStringLiteral("origem"))); });
  skipOnError([&] { janela.txtdata->setValue(entrada.text(QStringLiteral("data"))); });
  skipOnError([&] { janela.txtdescricao->setEditText(entrada.text(QStringLiteral("descricao"))); });
  skipOnError([&] {
    janela.txtcredito->setText(
        format::formatAmountText(entrada.text(QStringLiteral("credito")), format::kListAmount));
  });
  skipOnError([&] {
    janela.txtdebito->setText(
        format::formatAmountText(entrada.text(QStringLiteral("debito")), format::kListAmount));
  });
  janela.setWindowTitle(QStringLiteral("Editando tesmarin"));
  janela.cmdinserir->setCaption(QStringLiteral("Editar"));
}

void editarcaixabanco() {
  frmprincipal* principal = forms::loadedInstance<frmprincipal>();
  if (!principal || principal->lstcaixabanco->count() == 0) return;
  const controls::ListItem selecionada = principal->lstcaixabanco->selectedItem();
  if (!selecionada) return;

  frmeditarbanco& janela = forms::shared<frmeditarbanco>();
  forms::showModeless(&janela);
  bancoeditado = selecionada.text();
  skipOnError([] {
    ModfuncBasicas::conectarbd(ModfuncBasicas::kDataFileName, config::databasePassword());
  });
  ado::Recordset conta;
  skipOnError([&] {
    conta =
        conexao->query(QStringLiteral("SELECT rowid, banco, saldo, informacoes FROM banco "
                                      "WHERE banco = ? COLLATE CASELESS ORDER BY rowid LIMIT 1"),
                       {bancoeditado});
  });
  skipOnError([&] { janela.txtnome->setText(conta.text(QStringLiteral("banco"))); });
  janela.txtvalor->setText(selecionada.subItem(kCurrentBalanceColumn));
  skipOnError([&] { janela.txtinfo->setText(conta.text(QStringLiteral("informacoes"))); });
  skipOnError([&] {
    janela.txtvalorini->setText(
        QStringLiteral("R$ ") +
        format::formatAmountText(conta.text(QStringLiteral("saldo")), format::kListAmount));
  });
  saldoeditado = selecionada.subItem(kCurrentBalanceColumn);
}

void removerpagar() {
  frmprincipal* principal = forms::loadedInstance<frmprincipal>();
  if (!principal) return;
  controls::ListView* lista = principal->lstpagar;
  const int linhas = lista->count();
  if (linhas == 0) return;
  if (msgbox::MsgBox(
          QStringLiteral("Tem certeza que deseja remover os itens selecionado do banco de dados?"),
          msgbox::vbYesNo + msgbox::vbQuestion, QStringLiteral("Remover")) != msgbox::vbYes)
    return;

  // The rows to delete are those selected when the question was answered.
  QHash<int, QString> chaves;
  for (int linha : lista->selectedRows()) chaves.insert(linha, lista->item(linha).text());

  frmcarregando& progresso = forms::shared<frmcarregando>();
  forms::showModeless(&progresso);
  progresso.lbltitulo->setText(QStringLiteral("Removendo dados ..."));
  progresso.lbltexto->setText(QStringLiteral(
      "Por favor aguarde enquanto o software remove os arquivos selecionados, este processo "
      "pode demorar dependendo do tamanho do banco de dados."));
  progresso.progressobarra->setMin(1);
  progresso.progressobarra->setMax(linhas);

  // One transaction for the whole removal, a savepoint per row: a row whose deletion fails
  // stays, the others go, and a crash leaves the file as it was before.
  const std::shared_ptr<ado::Connection> banco = conexao;
  skipOnError([&] {
    if (!banco) return;
    ado::Transaction transacao(*banco);
    for (int linha = 1; linha <= linhas; ++linha) {
      progresso.progressobarra->setValue(linha);
      const auto chave = chaves.constFind(linha);
      if (chave == chaves.constEnd()) continue;
      skipOnError([&] {
        ado::Savepoint ponto(*banco);
        codigoeditado = chave->toLongLong();
        banco->execute(QStringLiteral("DELETE FROM pagar WHERE \"código\" = ?"), {codigoeditado});
        ponto.release();
      });
      forms::processPendingEvents();
    }
    transacao.commit();
  });
  forms::unload<frmcarregando>();
  carregarpagar();
  skipOnError(carregarcaixabanco);
}

void removercaixabanco() {
  frmprincipal* principal = forms::loadedInstance<frmprincipal>();
  if (!principal || principal->lstcaixabanco->count() == 0) return;
  const controls::ListItem selecionada = principal->lstcaixabanco->selectedItem();
  if (!selecionada) return;
  const QString nome = selecionada.text();
  if (msgbox::MsgBox(
          QStringLiteral("Tem certeza que deseja remover ") + nome + QStringLiteral("(") +
              selecionada.subItem(kNotesColumn) + QStringLiteral(") do banco de dados?"),
          msgbox::vbYesNo + msgbox::vbQuestion, QStringLiteral("Remover")) != msgbox::vbYes)
    return;
  try {
    if (!conexao) throw ado::Error(0, ado::descriptions::objectClosed());
    conexao->execute(QStringLiteral("DELETE FROM banco WHERE banco = ? COLLATE CASELESS"), {nome});
    carregarcaixabanco();
  } catch (const std::exception& erro) {
    msgbox::MsgBox(QStringLiteral("Ocorreu o seguinte erro: ") + errorDescription(erro),
                   msgbox::vbCritical, QStringLiteral("Erro"));
  }
}

}  // namespace modgeral
