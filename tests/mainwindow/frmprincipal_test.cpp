// The main window loaded from its definition: menus, toolbar, tabs, the hosted status bar, the
// layout on resize, the display settings and the login check mark, and closing.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <tuple>
#include <vector>

#include "app/core/config.h"
#include "app/core/controlregistration.h"
#include "app/core/frmlogin.h"
#include "app/mainwindow/frmprincipal.h"
#include "platform/clock.h"
#include "platform/controls/button.h"
#include "platform/controls/imagelist.h"
#include "platform/controls/listview.h"
#include "platform/controls/menudecoration.h"
#include "platform/controls/tabstrip.h"
#include "platform/controls/toolbar.h"
#include "platform/hosting/controlsite.h"
#include "tests/support/mainwindowview.h"
#include "tests/support/windowtest.h"

namespace {

// Most tests follow one path: openWindow() loads and activates the form, the test changes the
// window, the data file or the settings, and the controls are then read through the returned view.
// Window, clock and data file state outlive a single step, so the order of calls within a test
// matters.
class MainWindowTest : public WindowTest {
 protected:
  // Runs before each test body, so the control types are registered before openWindow(), or a
  // frmprincipal built directly, needs them.
  void SetUp() override { ensureControlsRegistered(); }
  // The fixed clock is static state shared by the whole process. Without the reset, a date fixed
  // by one test would still hold in the next; the null QDateTime stands for no fixed time.
  void TearDown() override {
    WindowTest::TearDown();
    Clock::setFixedNow(QDateTime());
  }

  // The shared main window, loaded, shown and activated as the login window shows it.
  MainWindowView openWindow() {
    frmprincipal& window = forms::shared<frmprincipal>();
    // The window is shown before it is activated, and the events are processed last, so that the
    // test starts after the activation has applied the display settings. Read earlier, the lists
    // could still have the 11.25 point font of the definition instead of the stored 11.
    forms::showModeless(&window);
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
    // The view refers to the live window and its controls, so it must not be used once that window
    // has been closed; a test that closes it calls openWindow() again.
    return MainWindowView(window);
  }

  // The UPDATE has no WHERE and adds no row: on an empty login_inicia it changes nothing. An open
  // window shows the new flag at its next activation.
  void setLoginFlag(const QString& valor) const {
    data.exec("UPDATE login_inicia SET exigirlogin = ?", {valor});
  }
  // This stores the value and touches no control. A test has to call CarregarConfigSoft() or
  // activate the window to see the effect.
  static void saveSetting(const config::Key& chave, const QString& valor) {
    config::save(chave, valor);
  }
};

// One entry of a menu: an item (name and caption), a separator ("-"), or a submenu (name and
// caption, its items listed in a row of their own).
struct MenuEntry {
  const char* nome;
  const char* legenda = "";
};

// Flattens one level of a menu into comparable text, in display order. An item gives
// "name=caption" and a submenu "name>caption", the name coming from the QMenu and not from its
// action. Submenus are not entered: "mnugenlogin>Gerenciador de login" is one line here, and its
// items need a call of their own.
QStringList menuEntries(const QMenu* menu) {
  QStringList lista;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator())
      lista << "-";
    else if (action->menu())
      lista << action->menu()->objectName() + ">" + action->text();
    else
      lista << action->objectName() + "=" + action->text();
  }
  return lista;
}

TEST_F(MainWindowTest, MenuBarHoldsEveryMenuAndItemInOrder) {
  const MainWindowView janela = openWindow();
  EXPECT_EQ(janela.window.windowTitle(), "Tesmarin Simples");
  EXPECT_FALSE(janela.window.windowIcon().isNull());

  // The bar's actions are read directly because each must lead to a menu; a plain item placed on
  // the bar would have a null menu() here.
  QStringList barra;
  for (const QAction* action : janela.window.menuBar()->actions())
    barra << action->menu()->objectName() + ">" + action->text();
  EXPECT_EQ(barra, QStringList({"mnuprincipal>Principal", "mnuexibir>Exibir",
                                "mnuvisaogeral>Visão geral", "mnurelatorios>Relatórios",
                                "mnubackup>Backup", "mnuferramentas>Ferramentas",
                                "mnusobre>Sobre"}));

  // The map sorts by menu name, which does not matter, since the order under test is the one
  // inside each list. Submenus such as mnuretcompromisso have their own key, as menuEntries() does
  // not descend into them.
  const QMap<QString, QStringList> menus = {
      {"mnuprincipal",
       {"mnuclientes=Cadastro de Clientes", "mnufornecedores=Cadastro de Fornecedores",
        "mnucompromissos=Agenda de compromissos", "-", "mnugenlogin>Gerenciador de login", "-",
        "mnucaddespesas=Cadastar contas a pagar", "mnucadbancos=Cadastrar bancos e caixa", "-",
        "mnusair=Sair"}},
      {"mnugenlogin",
       {"mnulogininiciar=Exigir login ao iniciar", "mnuconflogin=Configurar usuários",
        "mnubloquearsoft=Bloquear software"}},
      {"mnuexibir", {"mnuiniciar=Iniciar com o windows", "-", "mnuconfigsoft=Configurações"}},
      {"mnuvisaogeral",
       {"mnudiapagar=Movimento do dia - diário", "mnumespagar=Movimento do mês - mensal",
        "mnuanualpagar=Movimento do ano - anual", "mnugastoslucros=Relação débitos x créditos",
        "-", "mnuviscontmespagar=Visualizar contas por mês"}},
      {"mnurelatorios",
       {"mnurettesmo=Tesmarin", "-", "mnuretcompromisso>Compromissos",
        "mnuretcliente=Clientes", "mnuretfornecedor=Fornecedores"}},
      {"mnuretcompromisso",
       {"mnuretcompgeral=Geral", "mnucompdia=Do dia", "mnucompmes=Do mês"}},
      {"mnubackup", {"mnurealizarbak=Realizar Backup", "mnurestbak=Restaurar Backup"}},
      {"mnuferramentas",
       {"mnuemrede=Trabalhar em rede", "-", "mnucal=Calendário", "mnunotepad=Bloco de notas",
        "mnucalc=Calculadora", "mnujurosdesc=Calculo de juros e descontos",
        "mnujurosparcelas=Calculo de juros em parcelas"}},
      {"mnusobre",
       {"mnusoftware=O software", "mnumanual=Manual do software", "-",
        "mnusuporte=Suporte Técnico", "mnucontato=Fale Conosco", "-",
        "mnuqvanto=Visite nosso site"}},
  };
  for (auto it = menus.cbegin(); it != menus.cend(); ++it) {
    // findChild() searches the whole object tree, so nested submenus are found the same way as the
    // top menus.
    const QMenu* menu = janela.window.findChild<QMenu*>(it.key());
    ASSERT_NE(menu, nullptr) << it.key().toStdString();
    EXPECT_EQ(menuEntries(menu), it.value()) << it.key().toStdString();
  }

  // No shortcut keys; only the two switches carry a check mark, and neither has it at start
  // (the data file asks for no login, and "Iniciar" is not stored).
  for (const QAction* action : janela.window.findChildren<QAction*>()) {
    // This check stands before the name filter on purpose of scope: it covers the window's other
    // actions too, such as the toolbar's, while the check mark rules below apply to names starting
    // with "mnu".
    EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
    const bool interruptor = action == janela.mnulogininiciar || action == janela.mnuiniciar;
    if (!action->objectName().startsWith("mnu")) continue;
    EXPECT_EQ(action->isCheckable(), interruptor) << action->objectName().toStdString();
    EXPECT_FALSE(action->isChecked()) << action->objectName().toStdString();
  }
  EXPECT_EQ(janela.mnuqvanto->text(), "Visite nosso site");
}

TEST_F(MainWindowTest, MenuItemsMarkedWithAPictureShowOne) {
  const MainWindowView janela = openWindow();
  // The decoration is an object without a place in the layout, so it is looked up by its name
  // among the window's children.
  auto* decoracao = janela.window.findChild<controls::MenuDecoration*>("ctxHookMenu1");
  ASSERT_NE(decoracao, nullptr);
  EXPECT_EQ(decoracao->pictureSize(), 24);

  // The list works in both directions: an item named here must draw a picture, and an item missing
  // from it must not. Giving a menu item a picture means adding its name here.
  const QStringList comFigura = {
      "mnuclientes",  "mnufornecedores", "mnucompromissos", "mnuconflogin",   "mnubloquearsoft",
      "mnucaddespesas", "mnucadbancos",  "mnusair",         "mnuiniciar",     "mnuconfigsoft",
      "mnumespagar",  "mnuretcliente",   "mnuretfornecedor", "mnuemrede",     "mnucal",
      "mnunotepad",   "mnucalc",         "mnujurosdesc",    "mnujurosparcelas", "mnusoftware",
      "mnusuporte",   "mnuqvanto"};
  for (const QAction* action : janela.window.findChildren<QAction*>()) {
    if (!action->objectName().startsWith("mnu")) continue;
    const bool deveTer = comFigura.contains(action->objectName());
    // The icon is drawn at the decoration's size, which also catches an icon that exists but
    // yields no picture.
    EXPECT_EQ(!action->icon().pixmap(24).isNull(), deveTer) << action->objectName().toStdString();
  }
  // A submenu's picture sits on its menuAction(), so one submenu with a picture and one without
  // are checked apart from the named items.
  EXPECT_FALSE(janela.mnuretcompromisso->menuAction()->icon().pixmap(24).isNull());
  EXPECT_TRUE(janela.mnugenlogin->menuAction()->icon().isNull());
}

TEST_F(MainWindowTest, ToolbarHasItsButtonsKeysAndReportMenu) {
  const MainWindowView janela = openWindow();
  controls::Toolbar* barra = janela.tbrbarra;
  ASSERT_EQ(barra, janela.window.findChild<controls::Toolbar*>("tbrbarra"));
  EXPECT_EQ(janela.window.toolBarArea(barra), Qt::TopToolBarArea);

  // Each button becomes "caption|key". "Relatório" has an empty key, as it opens a menu whose
  // entries carry the keys.
  QStringList botoes;
  for (const QAction* action : barra->actions())
    botoes << (action->isSeparator() ? QString("-")
                                     : action->text() + "|" + controls::Toolbar::keyOf(action));
  EXPECT_EQ(botoes, QStringList({"Clientes|clientes", "Fornecedores|fornecedores",
                                 "Compromissos|compromissos", "-", "Relatório|", "-",
                                 "Manual On-line|manual", "-", "Sair|sair"}));
  for (const QAction* action : barra->actions()) {
    if (action->isSeparator()) continue;
    EXPECT_FALSE(action->icon().pixmap(22).isNull()) << action->text().toStdString();
  }

  // The index counts separators: three buttons are 0 to 2, the separator is 3 and "Relatório" is
  // 4. A button added before it shifts this number.
  QAction* relatorio = barra->actions().at(4);
  ASSERT_NE(relatorio->menu(), nullptr);
  // With InstantPopup a press opens the menu at once and does not trigger the button's own action.
  EXPECT_EQ(barra->buttonWidget(relatorio)->popupMode(), QToolButton::InstantPopup);
  QStringList itens;
  // The captions "Clientes", "Fornecedores" and "Compromissos" occur both on the bar and in this
  // menu. Their keys tell them apart, for example "clientes" for the button and "retclientes" for
  // the report.
  for (const QAction* item : relatorio->menu()->actions())
    itens << item->text() + "|" + controls::Toolbar::keyOf(item);
  EXPECT_EQ(itens, QStringList({"Tesmarin|rettesmo", "Compromissos|retcompromissos",
                                "Clientes|retclientes", "Fornecedores|retfornecedores"}));

  // The image list holds ten pictures, every one of which draws.
  auto* imagens = janela.window.findChild<controls::ImageList*>("imglista");
  ASSERT_NE(imagens, nullptr);
  ASSERT_EQ(imagens->count(), 10);
  // Pictures in the image list are numbered from 1, so the last valid index equals count().
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(imagens->icon(i).pixmap(22).isNull()) << i;
}

TEST_F(MainWindowTest, EachTabShowsOnlyItsOwnControls) {
  const MainWindowView janela = openWindow();
  controls::TabStrip* abas = janela.xtab;
  ASSERT_EQ(abas->count(), 2);
  EXPECT_EQ(abas->tabText(0), "Tesmarin - DÉBITO X CRÉDITO");
  EXPECT_EQ(abas->tabText(1), "Cadastro de Bancos e Caixas");
  EXPECT_EQ(abas->activeTab(), 0);

  const QList<QWidget*> primeira = {janela.pictoppagar,   janela.lstpagar,    janela.lblpagarest,
                                    janela.cmdadicionard, janela.cmdalterard, janela.cmdremoverd,
                                    janela.cmdconfigsoft};
  const QList<QWidget*> segunda = {janela.lblbanco, janela.lstcaixabanco, janela.cmdadicionarb,
                                   janela.cmdalterarb, janela.cmdremoverb};
  // The first pass checks the state at start, the second the switch, and the third that controls
  // hidden by the switch come back. isVisible() also needs every parent to be shown, which is why
  // the window is opened first.
  for (int aba : {0, 1, 0}) {
    abas->setActiveTab(aba);
    for (QWidget* controle : primeira)
      EXPECT_EQ(controle->isVisible(), aba == 0) << controle->objectName().toStdString();
    for (QWidget* controle : segunda)
      EXPECT_EQ(controle->isVisible(), aba == 1) << controle->objectName().toStdString();
  }

  // The expected caption of a button, and whether it has an icon: those of the first tab do, those
  // of the accounts tab do not.
  struct ButtonCase {
    controls::Button* botao;
    const char* legenda;
    bool icone;
  };
  // Captions and icons can be read whichever tab is active; the loop above has left tab 0 in
  // front, with the accounts buttons hidden.
  for (const ButtonCase& b : {ButtonCase{janela.cmdadicionard, "Adicionar", true},
                              ButtonCase{janela.cmdalterard, "Alterar", true},
                              ButtonCase{janela.cmdremoverd, "Remover", true},
                              ButtonCase{janela.cmdconfigsoft, "Configurações", true},
                              ButtonCase{janela.cmdadicionarb, "Adicionar", false},
                              ButtonCase{janela.cmdalterarb, "Alterar", false},
                              ButtonCase{janela.cmdremoverb, "Remover", false}}) {
    EXPECT_EQ(b.botao->caption(), b.legenda);
    EXPECT_EQ(!b.botao->icon().isNull(), b.icone) << b.legenda;
  }
  EXPECT_EQ(janela.lblbanco->text(), "Bancos e Caixa");
}

TEST_F(MainWindowTest, FilterStripShowsItsBoxesWithTheirTexts) {
  const MainWindowView janela = openWindow();
  EXPECT_EQ(janela.pictoppagar->findChild<QLabel*>("Label1")->text(), " Período:");
  EXPECT_EQ(janela.pictoppagar->findChild<QLabel*>("Label2")->text(), "Exibir Banco:");
  // Being children of the strip, the two boxes are placed relative to it and are shown and hidden
  // with it.
  ASSERT_EQ(janela.cbofiltrop->parentWidget(), janela.pictoppagar);
  ASSERT_EQ(janela.cbobanco->parentWidget(), janela.pictoppagar);

  QStringList periodos;
  for (int i = 0; i < janela.cbofiltrop->count(); ++i) periodos << janela.cbofiltrop->itemText(i);
  EXPECT_EQ(periodos, QStringList({"Todos os dados", "Apenas do dia", "Ultimos 7 dias",
                                   "Ultimos 15 dias", "Apenas deste mês", "Apenas deste ano"}));
  EXPECT_EQ(janela.cbofiltrop->currentText(), "Todos os dados");
  EXPECT_EQ(janela.cbofiltrop->toolTip(),
            "Selecione para filtrar os dados da forma desejada (baseado em data de cadastro)");
  EXPECT_EQ(janela.cbobanco->currentText(), "Todos");
  EXPECT_EQ(janela.cbobanco->toolTip(), "Selecione o tipo de dados que deseja visualizar");

  // Both boxes have an edit part, and Enter in it never adds its text as a new item.
  for (QComboBox* caixa : {janela.cbofiltrop, janela.cbobanco}) {
    // An editable QComboBox by default inserts the typed text on Enter. The count is taken before
    // the key press and must be unchanged after it.
    EXPECT_TRUE(caixa->isEditable());
    const int itens = caixa->count();
    caixa->setEditText("Outro texto");
    QTest::keyClick(caixa->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(caixa->count(), itens);
  }
}

TEST_F(MainWindowTest, ListsHaveTheirColumnsAndFontFromTheDefinition) {
  // Not loaded: the display settings have not touched the lists yet.
  frmprincipal notLoaded;
  // The form is built directly instead of through forms::shared(), so neither load nor activation
  // runs and the controls still hold the values of the definition.
  const MainWindowView janela(notLoaded);
  struct Column {
    const char* titulo;
    int largura;
    Qt::Alignment alinhamento;
  };
  // Reads the columns, numbered from 1, into tuples, which compare as a whole vector. The
  // alignment flags become an int so that they fit in the tuple.
  const auto columnsOf = [](const controls::ListView* lista) {
    std::vector<std::tuple<QString, int, int>> lidas;
    for (int c = 1; c <= lista->columnCount(); ++c)
      lidas.emplace_back(lista->columnText(c), lista->columnWidth(c),
                         lista->columnAlignment(c).toInt());
    return lidas;
  };
  // Puts the written columns into the same tuple form as columnsOf(), so that one EXPECT_EQ covers
  // the number of columns, their order and their values.
  const auto expectedColumns = [](std::initializer_list<Column> lista) {
    std::vector<std::tuple<QString, int, int>> lidas;
    for (const Column& c : lista) lidas.emplace_back(c.titulo, c.largura, c.alinhamento.toInt());
    return lidas;
  };
  // ID has width 0: the column exists and counts as number 1, but takes no room in the list.
  EXPECT_EQ(columnsOf(janela.lstpagar), expectedColumns({{"ID", 0, Qt::AlignLeft},
                                                         {"DATA", 1300, Qt::AlignLeft},
                                                         {"DESCRIÇÃO", 3990, Qt::AlignLeft},
                                                         {"DÉBITO", 1440, Qt::AlignRight},
                                                         {"CRÉDITO", 1440, Qt::AlignRight},
                                                         {"SALDO", 1440, Qt::AlignRight}}));
  EXPECT_EQ(columnsOf(janela.lstcaixabanco),
            expectedColumns({{"Banco/Caixa", 1540, Qt::AlignLeft},
                             {"Saldo(atual)", 1440, Qt::AlignLeft},
                             {"Informações", 1940, Qt::AlignLeft},
                             {"Saldo(Inicial)", 1540, Qt::AlignLeft}}));
  for (const controls::ListView* lista : {janela.lstpagar, janela.lstcaixabanco}) {
    EXPECT_EQ(lista->fontName(), "Arial");
    // 11.25 is the size before activation. After it the lists have 11, so this value also shows
    // that the settings were not applied here.
    EXPECT_DOUBLE_EQ(lista->fontSize(), 11.25);
  }
  // The client area is 11880 x 8190 twips under the menu bar.
  EXPECT_EQ(janela.window.width(), 792);
  // The unshown window has not been laid out, so the menu bar's size hint serves as its height. At
  // 15 twips a pixel, 11880 / 15 = 792 and 8190 / 15 = 546.
  EXPECT_EQ(janela.window.height() - janela.window.menuBar()->sizeHint().height(), 546);
}

TEST_F(MainWindowTest, StatusBarIsTheHostedControlWelcomingWithTodaysLongDate) {
  // The time must be fixed before the window opens, because the welcome text takes its date from
  // the clock. 7 May 2024 is a Tuesday, hence "terça-feira".
  Clock::setFixedNow(QDateTime(QDate(2024, 5, 7), QTime(9, 30)));
  const MainWindowView janela = openWindow();
  hosting::ControlSite* barra = janela.window.findChild<hosting::ControlSite*>("statusbar");
  ASSERT_NE(barra, nullptr);
  EXPECT_STREQ(barra->typeInfo().className, "CenteloXpSB");

  QVariant legenda;
  // The property is read through a status code; the assertion stops the test before an unfilled
  // value is compared.
  ASSERT_EQ(barra->get("Caption", &legenda), hosting::S_OK);
  // The control puts its blank in front of the text it is given.
  EXPECT_EQ(legenda.toString(), " Seja bem vindo ao software - terça-feira, 7 de maio de 2024");

  // Docked along the bottom at its fixed height, the full width, whatever the window's size.
  for (const QSize tamanho : {QSize(792, 570), QSize(1100, 800), QSize(600, 300)}) {
    janela.window.resize(tamanho);
    QCoreApplication::processEvents();
    // mapTo() gives the position in the window's coordinates, so the check does not depend on
    // which widget holds the bar.
    const QRect onde(barra->mapTo(&janela.window, QPoint(0, 0)), barra->size());
    EXPECT_EQ(onde.height(), 26);
    // The height in twips is the same 26 pixels: 26 x 15 = 390.
    EXPECT_EQ(barra->extentTwips().height(), 390);
    EXPECT_EQ(onde.left(), 0);
    EXPECT_EQ(onde.width(), janela.window.width());
    // QRect::bottom() is top + height - 1, the last row inside the rectangle, so a bar flush with
    // the window ends at height - 1.
    EXPECT_EQ(onde.bottom(), janela.window.height() - 1);
  }
}

TEST_F(MainWindowTest, ComingBackToTheFirstTabRefillsTheAccountBox) {
  const MainWindowView janela = openWindow();
  QTabBar* abas = janela.xtab->tabBar();
  // A real mouse click is sent to the tab bar, since a click refills the box and setActiveTab()
  // does not.
  const auto clickTab = [abas](int aba) {
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(aba).center());
  };
  // Reads the box afresh at each call, so the lists before and after the click can be compared.
  const auto accounts = [&janela] {
    QStringList itens;
    for (int i = 0; i < janela.cbobanco->count(); ++i) itens << janela.cbobanco->itemText(i);
    return itens;
  };
  // The test leaves the first tab before it adds the account. The row goes straight into the
  // table, so the window learns of it only by reading the table again.
  clickTab(1);
  data.exec("INSERT INTO banco (banco, saldo, informacoes) VALUES ('Caixa', '0,00', ' ')");

  // Chosen by the program, the tab refills nothing.
  janela.xtab->setActiveTab(0);
  EXPECT_FALSE(accounts().contains("Caixa"));
  // Back to the second tab, so that the click that follows is a true change to the first one.
  janela.xtab->setActiveTab(1);

  clickTab(0);
  ASSERT_EQ(janela.xtab->activeTab(), 0);
  EXPECT_TRUE(accounts().contains("Caixa"));
  EXPECT_EQ(janela.cbobanco->currentText(), "Todos");
}

// The layout for one window size, in pixels (15 twips each).
struct Layout {
  // The size of the whole window. The other fields follow from it by fixed margins; for W x H
  // pixels, the tab strip is W by H - 95, as in 900 - 95 = 805.
  QSize janela;
  QSize xtab;
  // W - 20, also the width of the filter strip above the list and of the label below it: 1280 - 20
  // = 1260.
  int lstpagarLargura;
  // H - 223, as in 900 - 223 = 677.
  int lstpagarAltura;
  // H - 178, as in 900 - 178 = 722.
  int botoesTopo;  // tab 0's buttons, on their page
  // H - 197, as in 900 - 197 = 703.
  int lblpagarestTopo;
  // W - 527 by H - 227, so 1280 x 900 gives 753 x 673. The label lblbanco shares this width.
  QSize lstcaixabanco;
  // H - 195, as in 900 - 195 = 705.
  int botoesBancoTopo;
};

TEST_F(MainWindowTest, AjustarTelaFollowsTheWindowSize) {
  const MainWindowView janela = openWindow();
  // Each size's values come from the window's width W and height H in twips: e.g. at
  // 1280 x 900 the accounts list is (19200 - 7905) / 15 = 753 pixels wide.
  const Layout casos[] = {
      {{1280, 900}, {1280, 805}, 1260, 677, 722, 703, {753, 673}, 705},
      {{792, 570}, {792, 475}, 772, 347, 392, 373, {265, 343}, 375},
      {{1000, 700}, {1000, 605}, 980, 477, 522, 503, {473, 473}, 505},
  };
  for (const Layout& caso : casos) {
    // The sizes go from large to small to medium, so the layout is checked while shrinking and
    // while growing. The events must be processed before reading, and the size is asserted first
    // because the expected values hold for that exact window.
    janela.window.resize(caso.janela);
    QCoreApplication::processEvents();
    ASSERT_EQ(janela.window.size(), caso.janela);
    EXPECT_EQ(janela.xtab->size(), caso.xtab);
    EXPECT_EQ(janela.lstpagar->size(), QSize(caso.lstpagarLargura, caso.lstpagarAltura));
    EXPECT_EQ(janela.pictoppagar->width(), caso.lstpagarLargura);
    EXPECT_EQ(janela.lblpagarest->width(), caso.lstpagarLargura);
    EXPECT_EQ(janela.lblpagarest->y(), caso.lblpagarestTopo);
    for (controls::Button* b :
         {janela.cmdadicionard, janela.cmdalterard, janela.cmdremoverd, janela.cmdconfigsoft})
      EXPECT_EQ(b->y(), caso.botoesTopo) << b->objectName().toStdString();
    EXPECT_EQ(janela.lstcaixabanco->size(), caso.lstcaixabanco);
    EXPECT_EQ(janela.lblbanco->width(), caso.lstcaixabanco.width());
    // The account buttons keep their horizontal places, 100 pixels apart, and follow the window's
    // height alone.
    EXPECT_EQ(janela.cmdadicionarb->pos(), QPoint(8, caso.botoesBancoTopo));
    EXPECT_EQ(janela.cmdalterarb->pos(), QPoint(108, caso.botoesBancoTopo));
    EXPECT_EQ(janela.cmdremoverb->pos(), QPoint(208, caso.botoesBancoTopo));
    // Nothing else moves.
    EXPECT_EQ(janela.lstpagar->pos(), QPoint(4, 28));
    EXPECT_EQ(janela.lstcaixabanco->pos(), QPoint(8, 22));
    EXPECT_EQ(janela.xtab->pos(), QPoint(0, 0));
  }
}

TEST_F(MainWindowTest, AjustarTelaSkipsOnlyTheStepsThatWouldGiveANegativeSize) {
  const MainWindowView janela = openWindow();
  // Sets a known starting layout. The accounts list becomes 1000 - 527 = 473 wide, the value that
  // must survive the narrow resize below.
  janela.window.resize(1000, 700);
  QCoreApplication::processEvents();

  // Narrower than 7905 twips: the accounts list keeps its width (and its label follows it);
  // every other step still runs.
  janela.window.resize(480, 600);
  QCoreApplication::processEvents();
  ASSERT_EQ(janela.window.size(), QSize(480, 600));
  // At 480 pixels the width would be 480 - 527 = -47 and is skipped, while the height is still
  // set: 600 - 227 = 373. Width and height are therefore separate steps.
  EXPECT_EQ(janela.lstcaixabanco->size(), QSize(473, 373));
  EXPECT_EQ(janela.lblbanco->width(), 473);
  EXPECT_EQ(janela.xtab->size(), QSize(480, 505));
  EXPECT_EQ(janela.lstpagar->size(), QSize(460, 377));
  EXPECT_EQ(janela.cmdadicionard->y(), 422);
  EXPECT_EQ(janela.cmdremoverb->pos(), QPoint(208, 405));

  // Lower than the lists' margins: their heights stay, the rest still follows.
  janela.window.resize(480, 200);
  QCoreApplication::processEvents();
  ASSERT_EQ(janela.window.size(), QSize(480, 200));
  // At a height of 200 the results would be 200 - 223 = -23 and 200 - 227 = -27, so both lists
  // keep 377 and 373 from the step before.
  EXPECT_EQ(janela.lstpagar->size(), QSize(460, 377));
  EXPECT_EQ(janela.lstcaixabanco->size(), QSize(473, 373));
  EXPECT_EQ(janela.xtab->size(), QSize(480, 105));
  // These tops stay positive and are applied: 200 - 178 = 22, 200 - 197 = 3 and 200 - 195 = 5.
  EXPECT_EQ(janela.cmdadicionard->y(), 22);
  EXPECT_EQ(janela.lblpagarest->y(), 3);
  EXPECT_EQ(janela.cmdadicionarb->y(), 5);

  // The next resize lays everything out again.
  janela.window.resize(792, 570);
  QCoreApplication::processEvents();
  // Skipped steps leave nothing behind: the sizes equal those of the 792 x 570 case in the layout
  // test.
  EXPECT_EQ(janela.lstcaixabanco->size(), QSize(265, 343));
  EXPECT_EQ(janela.lstpagar->size(), QSize(772, 347));
}

TEST_F(MainWindowTest, CarregarConfigSoftAppliesTheDisplaySettings) {
  const MainWindowView janela = openWindow();
  // Defaults, applied at activation.
  for (const controls::ListView* lista : {janela.lstpagar, janela.lstcaixabanco}) {
    // Activation has replaced the definition's 11.25 with 11.
    EXPECT_DOUBLE_EQ(lista->fontSize(), 11);
    EXPECT_EQ(lista->fontName(), "Arial");
    EXPECT_EQ(lista->foreColor(), QColor(0, 0, 0));
  }
  EXPECT_FALSE(janela.mnuiniciar->isChecked());

  // The four values are stored first and applied together by the one call below. The size is
  // written with a decimal point; the next test shows that a comma is refused.
  saveSetting(config::Iniciar, "1");
  saveSetting(config::TamanhoFonte, "14.5");
  saveSetting(config::Fontenome, "Liberation Serif");
  saveSetting(config::Corfonte, "&HFF0000");
  janela.window.CarregarConfigSoft();
  for (const controls::ListView* lista : {janela.lstpagar, janela.lstcaixabanco}) {
    EXPECT_DOUBLE_EQ(lista->fontSize(), 14.5);
    EXPECT_EQ(lista->fontName(), "Liberation Serif");
    // The stored colour has blue in its highest byte and red in its lowest, so &HFF0000 is pure
    // blue, (0, 0, 255), and not red.
    EXPECT_EQ(lista->foreColor(), QColor(0, 0, 255));
  }
  EXPECT_TRUE(janela.mnuiniciar->isChecked());

  // "Iniciar" no longer "1" leaves the check mark alone.
  saveSetting(config::Iniciar, "0");
  janela.window.CarregarConfigSoft();
  // The setting works one way: "1" sets the check mark, and another value does not clear it.
  EXPECT_TRUE(janela.mnuiniciar->isChecked());
}

TEST_F(MainWindowTest, ABadFontSizeEndsCarregarConfigSoftBeforeNameAndColour) {
  const MainWindowView janela = openWindow();
  // The name and the colour are stored with values unlike the defaults, so the checks below would
  // notice if either were applied after the size had failed.
  saveSetting(config::Fontenome, "Liberation Serif");
  saveSetting(config::Corfonte, "255");
  // The sizes cover text, empty, zero, negative, too large, an exponent and a decimal comma. Each
  // must throw and leave both lists as they were.
  for (const char* tamanho : {"grande", "", "0", "-4", "201", "1e3", "12,5"}) {
    saveSetting(config::TamanhoFonte, tamanho);
    EXPECT_ANY_THROW(janela.window.CarregarConfigSoft()) << tamanho;
    for (const controls::ListView* lista : {janela.lstpagar, janela.lstcaixabanco}) {
      EXPECT_DOUBLE_EQ(lista->fontSize(), 11) << tamanho;
      EXPECT_EQ(lista->fontName(), "Arial") << tamanho;
      EXPECT_EQ(lista->foreColor(), QColor(0, 0, 0)) << tamanho;
    }
  }
  // The activation carries on past it: the login check mark is still read.
  setLoginFlag("1");
  // The stored size is still "12,5", the last of the loop. CarregarConfigSoft() throws on it when
  // called directly, but formActivate() lets nothing escape and goes on to the login flag.
  EXPECT_NO_THROW(janela.window.formActivate());
  EXPECT_TRUE(janela.mnulogininiciar->isChecked());

  // A colour that is no number fails last, after the size and the name were applied.
  saveSetting(config::TamanhoFonte, "9");
  saveSetting(config::Corfonte, "azul");
  EXPECT_ANY_THROW(janela.window.CarregarConfigSoft());
  // The settings are applied in the order size, name, colour, without undoing: the new size and
  // name stay although the call throws, and the colour remains black.
  EXPECT_DOUBLE_EQ(janela.lstpagar->fontSize(), 9);
  EXPECT_EQ(janela.lstcaixabanco->fontName(), "Liberation Serif");
  EXPECT_EQ(janela.lstcaixabanco->foreColor(), QColor(0, 0, 0));
}

TEST_F(MainWindowTest, LoginCheckMarkFollowsTheStoredFlagAtLoadAndActivation) {
  struct Case {
    const char* descricao;
    const char* sql;
    bool marcado;
  };
  // The table without its row, or gone, cannot be read: the check mark is shown.
  const Case casos[] = {
      {"1", "UPDATE login_inicia SET exigirlogin = '1'", true},
      {"0", "UPDATE login_inicia SET exigirlogin = '0'", false},
      {"outro texto", "UPDATE login_inicia SET exigirlogin = 'sim'", false},
      {"sem linha", "DELETE FROM login_inicia", true},
      {"sem tabela", "DROP TABLE login_inicia", true},
  };
  for (const Case& caso : casos) {
    // Rebuilds a single row with '0', whatever the previous case did to it. This needs the table
    // itself, so the case that drops it has to come last.
    data.exec("DELETE FROM login_inicia");
    data.exec("INSERT INTO login_inicia (exigirlogin) VALUES ('0')");
    const MainWindowView janela = openWindow();
    ASSERT_FALSE(janela.mnulogininiciar->isChecked());
    // The mark is first set to the opposite of the expected result, so a match proves that the
    // activation wrote it.
    janela.mnulogininiciar->setChecked(!caso.marcado);

    // Changed while the window is open: the next activation reads it again.
    data.exec(caso.sql);
    janela.window.formActivate();
    EXPECT_EQ(janela.mnulogininiciar->isChecked(), caso.marcado) << caso.descricao;
    // The window is closed so that the next forms::shared() loads a new one. That one is not shown
    // or activated, which leaves the load alone to set the mark.
    closeAllWindows();

    // A load reads it the same way.
    EXPECT_EQ(control<QAction>(forms::shared<frmprincipal>(), "mnulogininiciar")->isChecked(),
              caso.marcado)
        << caso.descricao;
    closeAllWindows();
  }
  // Even the missing row and the missing table are handled without a message box.
  EXPECT_EQ(boxes.count(), 0);
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram) {
  // With no login required, loading the login form is enough to bring up the main window, which is
  // why the result of forms::shared() is not kept.
  setLoginFlag("0");
  forms::shared<frmlogin>();
  // loadedInstance() looks the window up without loading it, so a null result would mean that the
  // login form did not open it.
  frmprincipal* janela = forms::loadedInstance<frmprincipal>();
  ASSERT_NE(janela, nullptr);
  ASSERT_TRUE(janela->isVisible());
  ASSERT_FALSE(forms::programEnded());

  // close() returns true when the window accepts it. The pointer is not used afterwards, and the
  // count of 0 shows that the login form was unloaded as well.
  EXPECT_TRUE(janela->close());
  EXPECT_TRUE(forms::programEnded());
  EXPECT_EQ(forms::loadedCount(), 0);
}

}  // namespace
