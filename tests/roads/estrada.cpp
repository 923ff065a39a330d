/*
 * Drives the program's screens as an operator would, taking a service order through laboratory,
 * bench, budget, supervisor desk, outside supplier and shipment. A step typically opens its screen
 * from the main window's menu, loads the unit, fills the controls and clicks the button that
 * saves. The box that save should raise is declared before the click, with its record number read
 * in advance from proximaChave where the save creates one. Steps share the published session, the
 * message and screen scripts and the database, and each relies on the status the step before it
 * left, so their order in a test matters.
 */
#include "estrada.h"

#include "core/ABERTURA.h"
#include "core/sessao.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_ENVIO.h"
#include "external_repair/CTRLEPROD_FRMCTRLEPF_REMESSA.h"
#include "receiving/DEREC_FRMPSS_RME.h"
#include "receiving/DEREC_FRMPSS_RMR.h"
#include "service/bench/KORVANTE_FRMTECNICO.h"
#include "service/bench/bancada_status.h"
#include "service/budget/KORVANTE_FRMORCA_SUPERVISORTEC.h"
#include "service/budget/KORVANTE_FRMORCA_TECNICO.h"
#include "service/codigos.h"
#include "service/orders/KORVANTE_FRMCMER_SERVICO.h"
#include "service/parts/documentos_pecas.h"
#include "service/supervisor/KORVANTE_FRMSTECNICO.h"

#include "support/familia.h"
#include "support/oficina.h"

#include "platform/texto.h"

#include <gtest/gtest.h>

using namespace plataforma;
using namespace plataforma::ui;
using namespace suporte;

namespace estradas {

// The session is copied after janelaPrincipal has run and put back whole, so the fields not set
// here keep the values they have at that point. precificarOrcamento uses this to change the user
// in the middle of a road.
void Estrada::entrarComo(const QString& cus, const QString& usuario)
{
    janelaPrincipal(cus);
    core::Sessao s = core::SESSAO();
    s.USUARIO = usuario;
    s.cRSS = QStringLiteral("1");
    s.NASHA = QStringLiteral("1");
    core::DEFINIR_SESSAO(s);
}

void Estrada::entrarComoDemo()
{
    entrarComo(QStringLiteral("1"), QStringLiteral("USUARIO DEMO"));
    // The update has no WHERE clause, so it changes DIAS_RMR in every row of confmrd_derec.
    executar("UPDATE confmrd_derec SET DIAS_RMR = '90000'");
}

// Differs from entrarComoDemo in two ways: the session also names a workstation and a cCUMRD, and
// the DIAS_RMR setting is left as it stands.
void Estrada::janelaDemoNaEstacao()
{
    suporte::janelaPrincipal(QStringLiteral("1"));
    core::Sessao s = core::SESSAO();
    s.USUARIO = QStringLiteral("USUARIO DEMO");
    s.cRSS = QStringLiteral("1");
    s.NASHA = QStringLiteral("1");
    s.COMPUTADOR = QStringLiteral("DEMO01");
    s.cCUMRD = QStringLiteral("1");
    core::DEFINIR_SESSAO(s);
}

void Estrada::publicarSessaoDemo()
{
    // Starts from a blank session, not from a copy of the current one, so whatever an earlier step
    // had set in other fields is gone. It is handed to the main window's own publicarSessao, where
    // the methods above call DEFINIR_SESSAO.
    core::Sessao s;
    s.CUS = QStringLiteral("1");
    s.USUARIO = QStringLiteral("USUARIO DEMO");
    s.CMS = QStringLiteral("11");
    s.NASHA = QStringLiteral("1");
    s.COMPUTADOR = QStringLiteral("DEMO01");
    s.cCUMRD = QStringLiteral("1");
    s.NR_LOG = QStringLiteral("0");
    s.cRSS = QStringLiteral("1");
    Registro::telaSemCarregar<core::ABERTURA>().publicarSessao(s);
}

// Reads the status of the order's position row whose SIT_REG is E. salvarDizendo calls it before
// and after a click to learn whether the save moved the unit.
long long Estrada::posicao(long long os)
{
    return consultar("SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["SPS"].inteiro();
}

// Turns a protocol into the number of its sending to the laboratory. The release screens are
// searched by the sending, so this has to be read after enviarAoLaboratorio has recorded it.
long long Estrada::envioDoProtocolo(long long rmr)
{
    return consultar("SELECT nENVIO FROM derec_rmr_reldados WHERE RMR = ?", {rmr})["nENVIO"].inteiro();
}

receiving::DEREC_FRMPSS_RMR& Estrada::rmr(const QString& processo, long long numero)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMR"));
    // The cast is not checked at run time: the registered name and the class must stay in step.
    // The process is chosen before the number is typed, and key 13 in the field submits it. The
    // screen is returned open, and the caller closes it with BTSAIR.
    auto& t = static_cast<receiving::DEREC_FRMPSS_RMR&>(*Registro::porNome(QStringLiteral("DEREC_FRMPSS_RMR")));
    escolherTexto(t, QStringLiteral("CMBSEL"), processo);
    digitar(t, QStringLiteral("TXTNUMERO"), QString::number(numero));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    return t;
}

// Returns the bench open with the unit submitted; the caller goes on from the page it shows and
// closes it. LBLPROCESSO tells which page that is, and the callers test it before they fill
// anything in.
service::KORVANTE_FRMTECNICO& Estrada::bancada(const QString& ctrl)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    auto& b = tela<service::KORVANTE_FRMTECNICO>();
    digitar(b, QStringLiteral("TXTNUMERO"), ctrl);
    teclar(b, QStringLiteral("TXTNUMERO"), 13);
    return b;
}

void Estrada::enviarAoLaboratorio(long long protocolo, const QString& setor)
{
    auto& t = rmr(QStringLiteral("RC00-ENVIAR MATERIAL LABORATORIO"), protocolo);
    // A failed ASSERT leaves only this method, not the test that called it, and the screen then
    // stays open because the BTSAIR click is never reached. The same holds for the other void
    // steps below.
    ASSERT_EQ(t.LBLPROCESSO->text(), "ENVIAR");
    EXPECT_EQ(t.LBLPRC->text(), "97501");
    // An empty setor means that the caller has no expectation about the sector, so the preset one
    // is accepted unseen.
    if (!setor.isEmpty()) {
        EXPECT_EQ(t.CMBNOME_SETOR->text(), setor) << "the product's sector";
    }
    // The next key has to be read before the click. Once the save has taken it, proximaChave would
    // name the number after it and the expected text would no longer match.
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + proximaChave(QStringLiteral("derec_rmr_posicao")) +
                      QStringLiteral(" GRAVADO COM SUCESSO - STATUS >> 200-ENVIADO AO LABORATORIO"));
    clicar(t, QStringLiteral("BtConcluir"));
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envioDoProtocolo(protocolo)})["SPS"]
                  .inteiro(),
              200);
    clicar(t, QStringLiteral("BTSAIR"));
}

void Estrada::liberarParaBancada(long long protocolo, long long os)
{
    auto& t = rmr(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"), envioDoProtocolo(protocolo));
    EXPECT_EQ(t.LBLPRC->text(), "97505");
    ASSERT_EQ(t.LBLPROCESSO->text(), "LIBERAR");
    escolherTexto(t, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + QString::number(envioDoProtocolo(protocolo)) +
                      QStringLiteral(" LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO - OS ") +
                      QString::number(os) + QStringLiteral(" >> 201-AGUARDANDO TECNICO"));
    clicar(t, QStringLiteral("BTLIBERAR"));
    EXPECT_EQ(consultar("SELECT SPS FROM derec_rmr_posicao WHERE nENVIO = ?", {envioDoProtocolo(protocolo)})["SPS"]
                  .inteiro(),
              999);
    EXPECT_EQ(consultar("SELECT SPS FROM fiscal_lfrelretorno WHERE NR_OS = ?", {os})["SPS"].inteiro(), 505);
    clicar(t, QStringLiteral("BTSAIR"));
}

// Expects the bench to open straight on the start page and stops if it does not. For a unit that
// may open on the SEL page first, iniciar goes through paginaDeInicio instead.
void Estrada::iniciarReparo(const QString& ctrl)
{
    auto& b = bancada(ctrl);
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

// Saves any bench page, with one addition for the start page, where the technician's box is ticked
// first. The box is clicked only when its value is not 1, as a click on a ticked box would clear
// it.
void Estrada::salvarNaBancada(service::KORVANTE_FRMTECNICO& b)
{
    if (b.LBLPROCESSO->text() == QLatin1String("INICIO")) {
        escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_INICIO);
        if (b.CHKTECNICO->Value() != 1) clicar(b, QStringLiteral("CHKTECNICO"));
    }
    salvarDizendo(b, QStringLiteral("BtSalvar"), b.LBLOS->text().toLongLong());
}

// Clicks a save button and checks that the saved box and the database agree. The status is not
// given by the caller: it is read back afterwards and must be the one the box names.
void Estrada::salvarDizendo(plataforma::ui::Form& tela, const QString& botao, long long os)
{
    const long long antes = posicao(os);
    // the box that says what was saved names the status the save gives, known once it is saved;
    // every other box goes to the test's script
    ProvedorMensagens& outras = caixas_ ? *caixas_ : static_cast<ProvedorMensagens&>(mensagens);
    // Stands in front of the provider in use for the length of one click. A box whose text starts
    // with the saved prefix of this very order is kept and answered with OK; any other, a saved
    // box for a different order included, is passed on and answered there.
    struct Gravadas : ProvedorMensagens {
        ProvedorMensagens& roteiro;
        QString prefixo;
        std::vector<CaixaMensagem> vistas;
        Gravadas(ProvedorMensagens& r, long long nr)
            : roteiro(r), prefixo(QStringLiteral("ORDEM DE SERVIÇO NR >>>> %1 GRAVADA").arg(nr))
        {
        }
        int mostrar(const CaixaMensagem& c) override
        {
            if (!c.texto.startsWith(prefixo)) return roteiro.mostrar(c);
            vistas.push_back(c);
            return RESP_OK;
        }
    } gravadas(outras, os);
    definirProvedorMensagens(&gravadas);
    clicar(tela, botao);
    // The former provider goes back before the first return or assertion below, because gravadas
    // lives in this call's frame and must not stay registered once the method has ended.
    definirProvedorMensagens(&outras);
    const long long depois = posicao(os);
    // Two outcomes are accepted. If the unit stood at 201 and still does, no saved box may have
    // appeared; if it went from 201 to another status, exactly one must have appeared, with that
    // new status in its text.
    if (depois == antes) {
        EXPECT_TRUE(gravadas.vistas.empty()) << "a save that moved nothing says it saved";
        return;
    }
    ASSERT_EQ(gravadas.vistas.size(), 1u) << "the save says what it wrote";
    EXPECT_EQ(gravadas.vistas[0].texto, service::registros::mensagemOsGravada(QString::number(os), "GRAVADA",
                                                                                QString::number(depois), {}));
    EXPECT_EQ(gravadas.vistas[0].estilo, INFORMACAO);
}

// The counterpart of iniciarReparo for a plain repair. It chooses no situation and does not test
// the page, which finalizar does for an order number.
void Estrada::finalizarReparo(const QString& ctrl)
{
    auto& b = bancada(ctrl);
    clicar(b, QStringLiteral("BTREPARO"));
    escolher(b, QStringLiteral("CMBSOLUCAO"), b.CMBSOLUCAO->findText(QStringLiteral("TROCA DE CAPACITOR")));
    digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

// One click on BTCTRLETECNICO runs the whole request. Each screen's actions are registered before
// the click that opens it: the panel opens the request, and the request opens the stock screen.
// The handlers hold references to numero, nome and qtde, so they have to run before this method
// returns.
long long Estrada::pedirPeca(const QString& nome, const QString& qtde)
{
    QString numero;
    // from the bench's start page, through its launcher panel
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    auto& b = tela<service::KORVANTE_FRMTECNICO>();
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMCTRLE_TECNICO"),
                  [](Form& painel) { clicar(painel, QStringLiteral("BTSTP")); });
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMSTPECA"), [&](Form& pedido) {
        escolherTexto(pedido, QStringLiteral("CMBSEL"), QStringLiteral("NOVA"));
        // Registered inside the request's own handler, just ahead of the BtSalvar click that
        // brings the stock screen up. That click comes back only when the stock screen's script
        // has run to BTVOLTAR.
        telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_ESTOQUE"), [&](Form& j) {
            EXPECT_EQ(j.legenda(QStringLiteral("LBLNR_STP")), "NOVO") << "the request has no number yet";
            digitar(j, QStringLiteral("TXTPESQUISA"), nome);
            teclar(j, QStringLiteral("TXTPESQUISA"), 13);
            // Takes the first data row of the result, so nome has to be narrow enough to bring the
            // wanted part to the top.
            clicarGrade(j, QStringLiteral("GRIDESTOQUE"), 1, 2);
            digitar(j, QStringLiteral("TXTQTDE"), qtde);
            clicar(j, QStringLiteral("BTCONFIRMAR"));
            clicar(j, QStringLiteral("BTVOLTAR"));
        });
        clicar(pedido, QStringLiteral("BtSalvar"));
        // Read between the two buttons: the request still has no number while parts are picked,
        // and BtConcluir is what writes it. The value leaves the handler through the captured
        // numero and becomes the method's result.
        numero = proximaChave(QStringLiteral("osvda_stp"));
        mensagens.esperar(service::MSG_STP_GRAVADO(numero.toLongLong(), service::SPS_PEDIDO_GRAVADO.valor()));
        clicar(pedido, QStringLiteral("BtConcluir"));
        clicar(pedido, QStringLiteral("BTSAIR"));
    });
    clicar(b, QStringLiteral("BTCTRLETECNICO"));
    clicar(b, QStringLiteral("BTSAIR"));
    EXPECT_EQ(consultar("SELECT SPS FROM osvda_stp WHERE NR_STP = ?", {numero.toLongLong()})["SPS"].inteiro(), 120);
    return numero.toLongLong();
}

void Estrada::retirarDoPedido(const QString& ctrl, long long stp, const QString& nome, const QString& qtde)
{
    auto& b = bancada(ctrl);
    clicar(b, QStringLiteral("BtRetirar"));
    // BtRetirar only prepares the bench; the request list opens with the BTSTP click below, so its
    // handler is registered in between.
    telas.aoAbrir(QStringLiteral("KORVANTE_FRMACESSO_STP"), [&](Form& r) {
        digitar(r, QStringLiteral("TXTPESQUISA"), nome);
        teclar(r, QStringLiteral("TXTPESQUISA"), 13);
        auto* g = r.controleComo<Grade>(QStringLiteral("GRIDESTOQUE"));
        // Several requests may list the same part, so the row is found by the request number in
        // column 3. Data starts at row 1, and a search without a match ends with linha equal to
        // Rows(), which the assertion below reports. That assertion leaves the handler alone, not
        // the method.
        int linha = 1;
        while (linha < g->Rows() && g->TextMatrix(linha, 3) != QString::number(stp)) ++linha;
        ASSERT_LT(linha, g->Rows()) << "the request " << stp << " is listed";
        clicarGrade(r, QStringLiteral("GRIDESTOQUE"), linha, 2);
        digitar(r, QStringLiteral("TXTQTDE"), qtde);
        clicar(r, QStringLiteral("BTCONFIRMAR"));
        clicar(r, QStringLiteral("BTVOLTAR"));
    });
    clicar(b, QStringLiteral("BTSTP"));
    // Has to stand after the withdrawal, since it builds the expected box from the items now in
    // the temporary order, and before BTENCERRARPEDIDO, which raises that box.
    esperarVendaDaRetirada(b);
    clicar(b, QStringLiteral("BTENCERRARPEDIDO"));
    clicar(b, QStringLiteral("BTSAIR"));
}

// ---- the bench, the budget benches and the supervisor desk

QString Estrada::ctrlDe(long long os)
{
    // The bench and budget screens are searched by the internal control, so steps that know only
    // the order number are translated here, from the order's row with SIT_REG E.
    return consultar("SELECT CTRL_INTERNO FROM os WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["CTRL_INTERNO"].texto();
}

// Clicks a menu item of the main window and returns the screen registered under telaAberta. Both
// names are read as Latin-1, so they have to be plain ASCII, unlike the queue and action texts
// that are read as UTF-8.
Form& Estrada::menu(const char* item, const char* telaAberta)
{
    clicar(tela<core::ABERTURA>(), QString::fromLatin1(item));
    return Registro::telaPorNome(QString::fromLatin1(telaAberta));
}

service::KORVANTE_FRMTECNICO& Estrada::bancada(long long os)
{
    return bancada(ctrlDe(os));
}

service::KORVANTE_FRMTECNICO& Estrada::paginaDeInicio(long long os)
{
    auto& b = bancada(os);
    // From the SEL page one click on BTINICIAR leads to the start page; a unit already on INICIO
    // needs none. The second test reads the label again, so it covers both ways.
    if (b.LBLPROCESSO->text() == QLatin1String("SEL")) clicar(b, QStringLiteral("BTINICIAR"));
    if (b.LBLPROCESSO->text() != QLatin1String("INICIO")) {
        const std::string msg = "the bench opens the unit on " + b.LBLPROCESSO->text().toStdString() +
                                ", not on the start's page";
        // A method that returns a reference cannot use ASSERT, which returns nothing. The failure
        // is recorded and then thrown, so that no caller goes on to fill in the wrong page.
        ADD_FAILURE() << msg;
        throw FalhaTeste(msg);
    }
    return b;
}

void Estrada::iniciar(long long os)
{
    auto& b = paginaDeInicio(os);
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

// The situation is chosen before the solution, and both by their text. The saved status is not
// named here: salvarNaBancada compares the box with whatever the order's position becomes.
void Estrada::finalizar(long long os, const QString& situacao, const QString& solucao)
{
    auto& b = bancada(os);
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), situacao);
    escolherTexto(b, QStringLiteral("CMBSOLUCAO"), solucao);
    digitar(b, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("CAPACITOR ESTUFADO"));
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CAPACITOR C12 SUBSTITUIDO"));
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

// The caller passes the bench with the unit already loaded; it is closed on return. The box for
// status 265 is declared before BTSOLICITARSUPOTEC is clicked, and the new row is counted against
// the number found at the start, so a unit with 2 requests must end with 3.
void Estrada::pedirSuporte(service::KORVANTE_FRMTECNICO& b, long long os)
{
    // a unit may have asked for support before: the request is one more
    const long long antes = contar("os_stec_suporte_tecnico", "NR_OS = ?", {os});
    clicar(b, QStringLiteral("BTSUPORTE"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "SUPORTE");
    escolherTexto(b, QStringLiteral("CMBSUPORTE_TECNICO"), QStringLiteral("DUVIDA TECNICA"));
    digitar(b, QStringLiteral("TXTSUPORTE_TECNICO"), QStringLiteral("A BANCADA NAO TEM O PROXIMO STATUS"));
    esperarOs(os, 265);
    clicar(b, QStringLiteral("BTSOLICITARSUPOTEC"));
    clicar(b, QStringLiteral("BTSAIR"));
    EXPECT_EQ(posicao(os), 265);
    EXPECT_EQ(contar("os_stec_suporte_tecnico", "NR_OS = ?", {os}), antes + 1);
}

// Same opening as finalizar, but the report tab takes the place of the solution: a reason from
// CMBSEMCONSERTO and the written report are entered in its stead.
void Estrada::finalizarSemReparo(long long os, const QString& situacao)
{
    auto& b = bancada(os);
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_EQ(b.LBLPROCESSO->text(), "FINALIZAR");
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), situacao);
    escolherAba(b, QStringLiteral("TABGERAL"), service::KORVANTE_FRMTECNICO::ABA_LAUDO);
    escolherTexto(b, QStringLiteral("CMBSEMCONSERTO"), QStringLiteral("SEM PECA DE REPOSICAO"));
    digitar(b, QStringLiteral("TXTLAUDO"), QStringLiteral("PLACA COM COMPONENTE FORA DE LINHA, SEM REPARO"));
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

// The budget bench is reached through the technician's bench, which stays open behind it. Leaving
// therefore takes two clicks, done by sairDoOrcamento, and a step that closed only the budget
// would hand a loaded bench to the next one.
service::KORVANTE_FRMORCA_TECNICO& Estrada::orcamento(long long os)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_TECNICO"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTORCA"));
    auto& o = tela<service::KORVANTE_FRMORCA_TECNICO>();
    digitar(o, QStringLiteral("TXTNUMERO"), ctrlDe(os));
    teclar(o, QStringLiteral("TXTNUMERO"), 13);
    return o;
}

void Estrada::sairDoOrcamento(service::KORVANTE_FRMORCA_TECNICO& o)
{
    clicar(o, QStringLiteral("BTSAIR"));
    clicar(tela<service::KORVANTE_FRMTECNICO>(), QStringLiteral("BTSAIR"));
}

// Starting is itself a save, made with BTINICIAR and not BtSalvar, so it goes through
// salvarDizendo with that button's name.
void Estrada::iniciarOrcamento(long long os)
{
    auto& o = orcamento(os);
    EXPECT_EQ(o.LBLPROCESSO->text(), "INICIAR_ORCA");
    salvarDizendo(o, QStringLiteral("BTINICIAR"), os);
    sairDoOrcamento(o);
}

// Within this body the parameter posicao, a text to choose in the list, hides the method of the
// same name. The check of the status is unaffected, as it happens inside salvarDizendo.
void Estrada::terminarOrcamento(long long os, const QString& posicao)
{
    auto& o = orcamento(os);
    clicar(o, QStringLiteral("BTREPARO"));
    // The same BTREPARO button leads to ORCATEC here and to FINALIZAR in terminarReparoOrcado. The
    // unit's state decides the page, so this check also proves that the steps were run in order.
    EXPECT_EQ(o.LBLPROCESSO->text(), "ORCATEC");
    digitar(o, QStringLiteral("TXTDEFEITO"), QStringLiteral("NAO LIGA"));
    escolherTexto(o, QStringLiteral("CMBPOSICAO_ORCA"), posicao);
    digitar(o, QStringLiteral("MSKHRT"), QStringLiteral("0100"));
    digitar(o, QStringLiteral("TXTDETALHE_TECNICO"), QStringLiteral("PLACA CARBONIZADA"));
    digitar(o, QStringLiteral("TXTDESCRICAO_SERVTEC"), QStringLiteral("TROCA DA PLACA"));
    salvarDizendo(o, QStringLiteral("BtSalvar"), os);
    sairDoOrcamento(o);
}

// Prices the budget at the supervisor's desk and expects the order to reach 374. The budget screen
// is opened from the desk, so it is closed first and the desk after it.
void Estrada::precificarOrcamento(long long os, const QString& maoDeObra)
{
    using service::KORVANTE_FRMORCA_SUPERVISORTEC;
    // the conclusion is another person's than the budget's technician: the demo's supervisor
    // ("supervisor", user 2) concludes it, and the user before him goes on afterwards
    const core::Sessao antes = core::SESSAO();
    entrarComo(QStringLiteral("2"), QStringLiteral("SUPERVISOR DEMO"));
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_SUPERVISOR_TECNICO"));
    auto& mesa = tela<service::KORVANTE_FRMSTECNICO>();
    clicar(mesa, QStringLiteral("BTORCA"));
    auto& o = tela<KORVANTE_FRMORCA_SUPERVISORTEC>();
    digitar(o, QStringLiteral("TXTNUMERO"), ctrlDe(os));
    teclar(o, QStringLiteral("TXTNUMERO"), 13);
    escolherAba(o, QStringLiteral("TABGERAL"), KORVANTE_FRMORCA_SUPERVISORTEC::ABA_SUPERVISOR);
    digitar(o, QStringLiteral("TXTVLMAOOBRA"), maoDeObra);
    digitar(o, QStringLiteral("TXTDESCONTO"), QStringLiteral("0"));
    // Leaves the discount field explicitly, so that what the screen does on leaving has happened
    // before the term is chosen and the other tab is opened.
    sairDoCampo(o);
    escolherTexto(o, QStringLiteral("CMBPRAZO"), QStringLiteral("10 DIAS"));
    escolherAba(o, QStringLiteral("TABGERAL"), KORVANTE_FRMORCA_SUPERVISORTEC::ABA_ORCAMENTO);
    escolherTexto(o, QStringLiteral("CMBTIPO_OPFI"), QStringLiteral("A VISTA"));
    escolherTexto(o, QStringLiteral("CMBOPERACAO_FINANCEIRA"), QStringLiteral("DINHEIRO ESPECIE"));
    esperarOs(os, 374);
    clicar(o, QStringLiteral("BtSalvar"));
    clicar(o, QStringLiteral("BtSair"));
    clicar(mesa, QStringLiteral("BtSair"));
    // The session goes in after the main window, in the same order as in entrarComo, so the values
    // that stand at the end are those of the saved copy, the user and the other fields alike.
    janelaPrincipal(antes.CUS);
    core::DEFINIR_SESSAO(antes);
}

void Estrada::terminarReparoOrcado(long long os)
{
    using service::KORVANTE_FRMORCA_TECNICO;
    auto& o = orcamento(os);
    clicar(o, QStringLiteral("BTREPARO"));
    EXPECT_EQ(o.LBLPROCESSO->text(), "FINALIZAR");
    escolherAba(o, QStringLiteral("TABGERAL"), KORVANTE_FRMORCA_TECNICO::ABA_REPARO);
    escolherTexto(o, QStringLiteral("CMBSOLUCAO"), QStringLiteral("TROCA DE CAPACITOR"));
    digitar(o, QStringLiteral("TXTDEFEITOENCONTRADO"), QStringLiteral("REGULADOR U3 EM CURTO"));
    digitar(o, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("U3 TROCADO, UNIDADE TESTADA"));
    salvarDizendo(o, QStringLiteral("BtSalvar"), os);
    sairDoOrcamento(o);
}

// Joins concluirNaFila and salvarDecisao and puts the expected box between them, after the action
// is known to be offered and before the save. If the action is missing, the failure prints the
// ones the list does hold.
void Estrada::decidir(const char* fila, long long os, const char* acao, long long sps)
{
    auto* m = concluirNaFila(QString::fromUtf8(fila), os);
    ASSERT_TRUE(m) << "the unit is not in the queue's list";
    ASSERT_TRUE(itensCombo(*m, QStringLiteral("CMBACAO")).contains(QString::fromUtf8(acao)))
        << itensCombo(*m, QStringLiteral("CMBACAO")).join(", ").toStdString();
    esperarOs(os, sps);
    salvarDecisao(*m, QString::fromUtf8(acao));
}

// Finds the unit in the queue's grid and brings its decision tab up. The result is null when the
// unit is not listed, with the desk already closed; otherwise the desk is left open, and
// salvarDecisao closes it after saving.
service::KORVANTE_FRMSTECNICO* Estrada::concluirNaFila(const QString& fila, long long os)
{
    using service::KORVANTE_FRMSTECNICO;
    auto& m = menu<KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
    escolherTexto(m, QStringLiteral("CMBSEL"), fila);
    int linha = -1;
    // Column 1 holds the order number. The loop does not stop at a match, so the last matching row
    // is the one used, and -1 remains when there is none.
    for (int l = 1; l < m.GRIDDADOS->Rows(); ++l)
        if (m.GRIDDADOS->TextMatrix(l, 1) == QString::number(os)) linha = l;
    if (linha < 0) {
        clicar(m, QStringLiteral("BtSair"));
        return nullptr;
    }
    clicarGrade(m, QStringLiteral("GRIDDADOS"), linha, 1);
    EXPECT_EQ(m.LBLOS->text(), QString::number(os));
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    return &m;
}

// Needs the decision tab that concluirNaFila leaves showing, and a box already declared by the
// caller. The label going back to INICIAR is the sign that the desk accepted the save and is free
// for another unit.
void Estrada::salvarDecisao(service::KORVANTE_FRMSTECNICO& m, const QString& acao)
{
    escolherTexto(m, QStringLiteral("CMBACAO"), acao);
    digitar(m, QStringLiteral("TXTOBSERVSUPERVISOR"), QStringLiteral("DECISAO DO SUPERVISOR"));
    clicar(m, QStringLiteral("BtSalvar"));
    EXPECT_EQ(m.LBLPROCESSO->text(), "INICIAR");
    clicar(m, QStringLiteral("BtSair"));
}

// No screen is used: the step is run by name through passoFamilia, with the order and auditor 1 as
// its values.
void Estrada::passarCtrlq(long long os)
{
    passoFamilia(QStringLiteral("passar_ctrlq"), {{"OS", Valor(os)}, {"AUDITOR", Valor(1)}});
}

void Estrada::faturar(long long os, const QString& sitItem)
{
    // Customer and note come from the unit's own return line, so the caller gives only the order.
    // The customer is joined on CRS and IDtRS together, and a unit without such a line or customer
    // stops the step here.
    const db::Recordset linha = consultar(
        "SELECT L.NR_NFE, C.RAZAO_SOCIAL FROM fiscal_lfrelretorno L "
        "JOIN sis_rs_cliente C ON C.CRS = L.CRS AND C.IDtRS = L.IDtRS WHERE L.NR_OS = ? AND L.SIT_REG = 'E'",
        {os});
    ASSERT_FALSE(linha.eof()) << "the unit has no return-invoice line of a customer";
    enviarParaEmbalagem(linha["RAZAO_SOCIAL"].texto(), linha["NR_NFE"].texto(), sitItem, os);
}

// Lists, marks and confirms one unit, and returns the screen on its transport tab for the caller
// to finish. Null means that the unit was not listed or the confirmation was not accepted; the
// failure is already recorded, but the screen is still open.
billing::FATLOG_FRMFATSERV_RMX* Estrada::marcarParaEmbalagem(const QString& cliente, const QString& nfe,
                                                             const QString& sitItem, long long os,
                                                             const QString& pnCliente)
{
    auto& t = listarParaEmbalagem(cliente, nfe, sitItem);
    const int linha = linhaDaUnidade(t, os);
    if (linha <= 0) {
        ADD_FAILURE() << "the unit is not listed to be shipped";
        return nullptr;
    }
    // The customer's part number is compared only when the caller gives one, and before the row is
    // clicked.
    if (!pnCliente.isEmpty()) {
        EXPECT_EQ(t.GRIDDADOS->TextMatrix(linha, 4), pnCliente) << "the customer's part number of the unit";
    }
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 0);
    if (!confirmarEmbalagem(t)) {
        ADD_FAILURE() << "the confirmation left the shipment at " << t.legenda("LBLPROCESSO").toStdString();
        return nullptr;
    }
    return &t;
}

billing::FATLOG_FRMFATSERV_RMX& Estrada::listarParaEmbalagem(const QString& cliente, const QString& nfe,
                                                             const QString& sitItem)
{
    clicar(tela<core::ABERTURA>(), QStringLiteral("MNU_RMX"));
    auto& t = static_cast<billing::FATLOG_FRMFATSERV_RMX&>(Registro::telaPorNome(QStringLiteral("FATLOG_FRMFATSERV_RMX")));
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("1220-ENVIAR MATERIAL PARA EMBALAGEM"));
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), cliente);
    escolherTexto(t, QStringLiteral("CMBSITITEM"), sitItem);
    escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_PESQUISA);
    digitar(t, QStringLiteral("TXTNR_NFE"), nfe);
    // No search button is pressed here: leaving the note's field is the last act before the
    // callers read the grid, so it must stay after the other filters are chosen.
    sairDoCampo(t);
    return t;
}

// Looks for the order number in column 7 of the data rows. It gives -1 when the unit is absent,
// and callers treat 0 or less as not found, since row 0 is never searched.
int Estrada::linhaDaUnidade(billing::FATLOG_FRMFATSERV_RMX& t, long long os)
{
    int linha = -1;
    for (int l = 1; l < t.GRIDDADOS->Rows(); ++l)
        if (t.GRIDDADOS->TextMatrix(l, 7) == QString::number(os)) linha = l;
    return linha;
}

// Reports a refused confirmation through its result and records no failure, so a test may also use
// it where a refusal is expected. The transport tab and the delivery type are touched only when
// the process became GERAR.
bool Estrada::confirmarEmbalagem(billing::FATLOG_FRMFATSERV_RMX& t)
{
    clicar(t, QStringLiteral("BTCONFIRMAR"));
    if (t.legenda("LBLPROCESSO") != QLatin1String("GERAR")) return false;
    escolherAba(t, QStringLiteral("TABGERAL"), billing::FATLOG_FRMFATSERV_RMX::ABA_TRANSPORTE);
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
    return true;
}

// ---- the external road

int Estrada::linhaCom(Grade& g, const QString& texto, int coluna)
{
    int linha = -1;
    // A negative coluna searches the whole row, any other value that single column: with 4 the
    // inner loop runs from 4 up to but not including 5. The last matching row wins, and -1 means
    // none, which is why callers assert a result above 0.
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = coluna < 0 ? 0 : coluna; c < (coluna < 0 ? g.Cols() : coluna + 1); ++c)
            if (g.TextMatrix(r, c) == texto) linha = r;
    return linha;
}

// Writes a status the way the boxes do, as in 382-ENVIADO CTRLEPF. A status that is not in
// ztr_status gives the bare number, without the dash.
QString Estrada::statusComTexto(long long sps)
{
    const db::Recordset r = consultar("SELECT STATUS FROM ztr_status WHERE SPS = ?", {sps});
    return QString::number(sps) + (r.eof() ? QString() : QStringLiteral("-") + r["STATUS"].texto());
}

// Builds the text expected from a step of the external control. The record's number is looked up
// and not predicted, so the unit must already have its os_ctrlepf row. All four values go in with
// one arg call, so a percent sign inside a status text is not taken for a place to fill.
QString Estrada::passoGravado(const char* passo, const QString& ctrli, long long sps)
{
    const QString os = consultar("SELECT NR_OS FROM os WHERE CTRL_INTERNO = ?", {ctrli})["NR_OS"].texto();
    const QString registro =
        consultar("SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_OS = ? AND SIT_REG = 'E'", {os})["NR_CTRLEPF"].texto();
    return QStringLiteral("%1 - CTRLEPF NR >>>> %2 GRAVADO COM SUCESSO - STATUS >> %3 - ORDEM DE SERVIÇO >> %4")
        .arg(QString::fromUtf8(passo), registro, statusComTexto(sps), os);
}

void Estrada::terceirizar(const QString& ctrli, long long os)
{
    auto& m = menu<service::KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
    escolherTexto(m, QStringLiteral("CMBSEL"), QStringLiteral("STEC TERCERIZAR"));
    escolherAba(m, QStringLiteral("TABGERAL"), service::KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
    digitar(m, QStringLiteral("TXTNUMERO"), ctrli);
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    escolherAba(m, QStringLiteral("TABGERAL"), service::KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    digitar(m, QStringLiteral("TXTOBS_ENVIOSTEC"), QStringLiteral("CONTROLADORA SEM REPARO INTERNO"));
    // The print box may come ticked from the screen; it is cleared so that the save runs without
    // the printout, and clicked only if ticked.
    if (m.CHKPRINTER_PRTTERZ->Value()) clicar(m, QStringLiteral("CHKPRINTER_PRTTERZ"));
    esperarOs(os, 256);
    clicar(m, QStringLiteral("BtTerceriz"));
    clicar(m, QStringLiteral("BtSair"));
}

void Estrada::enviarAoCtrlp(const QString& ctrli, const QString& tipo)
{
    auto& l = menu<receiving::DEREC_FRMPSS_RME>("MNU_RME_LABORATORIO", "DEREC_FRMPSS_RME");
    // the send lists the units of the type it presets: for another type, none
    if (!tipo.isEmpty()) mensagens.esperar(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    escolherTexto(l, QStringLiteral("CMBSEL"), QStringLiteral("LB02-ENVIAR MATERIAL P/CTRLP"));
    // With a type given, the first listing has come up empty and its box has been answered. The
    // type is then changed and the search run by hand; without one, the list that the process
    // itself brings is used.
    if (!tipo.isEmpty()) {
        escolherAba(l, QStringLiteral("TABGERAL"), 8);
        escolherTexto(l, QStringLiteral("CMBTIPO_RME"), tipo);
        clicar(l, QStringLiteral("BTPESQUISAR"));
    }
    const int linha = linhaCom(*l.GRIDDADOS, ctrli);
    ASSERT_GT(linha, 0) << "the unit is not listed to be sent";
    clicarGrade(l, QStringLiteral("GRIDDADOS"), linha, 0);
    clicar(l, QStringLiteral("BTCONFIRMAR"));
    escolherAba(l, QStringLiteral("TABGERAL"), 1);
    escolherTexto(l, QStringLiteral("CMBNOME_DEPTO"), QStringLiteral("CTRL PRODUÇÃO"));
    escolherTexto(l, QStringLiteral("CMBNOME_SETOR"), QStringLiteral("CTRL PRODUCAO"));
    naoImprimirProtocolo("RME");
    // the laboratory is told the number of its transfer and where it waits
    esperarTransferencia(QString::number(ultimaTransferencia().toLongLong() + 1), "GRAVADO", 350);
    clicar(l, QStringLiteral("BTLIBERAR"));
    clicar(l, QStringLiteral("BtSair"));
}

// Serves both sides of a transfer. Before a send, this value plus 1 is the number to expect: after
// 40 the box must say 41. After the send it is the transfer just written, which is the one to
// receive.
QString Estrada::ultimaTransferencia()
{
    return consultar("SELECT MAX(RME) AS R FROM derec_rme")["R"].texto();
}

// The optional itens are added straight after the status, so they must bring their own separator.
// voltou and voltouProduto make such pieces, each beginning with a dash between blanks.
void Estrada::esperarTransferencia(const QString& rme, const char* feito, long long sps, const QString& itens)
{
    mensagens.esperar(QStringLiteral("RME NR >>>> %1 %2 COM SUCESSO - STATUS >> ").arg(rme, QLatin1String(feito)) +
                      statusComTexto(sps) + itens);
}

QString Estrada::voltou(long long os, long long sps)
{
    return QStringLiteral(" - OS %1 >> ").arg(os) + statusComTexto(sps);
}

QString Estrada::voltouProduto(long long idprod, long long sps)
{
    return QStringLiteral(" - IDPROD %1 >> ").arg(idprod) + statusComTexto(sps);
}

// Fills in the receipt and stops short of BTLIBERAR. The caller then declares the box that fits
// the chosen position, clicks, and closes the screen.
receiving::DEREC_FRMPSS_RME& Estrada::receberNaPosicao(const char* item, const QString& processo, const QString& rme,
                                                       const QString& posicaoLdp)
{
    auto& p = menu<receiving::DEREC_FRMPSS_RME>(item, "DEREC_FRMPSS_RME");
    escolherTexto(p, QStringLiteral("CMBSEL"), processo);
    digitar(p, QStringLiteral("TXTNUMERO"), rme);
    teclar(p, QStringLiteral("TXTNUMERO"), 13);
    escolherAba(p, QStringLiteral("TABGERAL"), 6);
    escolherTexto(p, QStringLiteral("CMBPOSICAO_LDP"), posicaoLdp);
    return p;
}

receiving::DEREC_FRMPSS_RME& Estrada::receberNoCtrlpNaPosicao(const QString& rme, const QString& posicaoLdp)
{
    return receberNaPosicao("MNU_RME_CTRLP", QStringLiteral("CP01-RECEBER RME NO CTRLP"), rme, posicaoLdp);
}

// Receives the newest transfer in the table, whichever it is. It therefore has to follow
// enviarAoCtrlp before any other transfer is written.
void Estrada::receberNoCtrlp()
{
    const QString rme = ultimaTransferencia();
    auto& p = receberNoCtrlpNaPosicao(rme, QStringLiteral("LIBERADO"));
    // production control is told what its receipt wrote
    esperarTransferencia(rme, "LIBERADO", 999);
    clicar(p, QStringLiteral("BTLIBERAR"));
    clicar(p, QStringLiteral("BtSair"));
}

// Entry to every step of the external control. The control screen is closed before the desk it was
// opened from. Because of this clearing, steps such as posicaoRma and decisaoDoCliente may end on
// their save and leave both screens open.
external_repair::CTRLEPROD_FRMCTRLEPF& Estrada::controleExterno()
{
    // a step starts from the main window: the screens a former step left open are closed
    if (Registro::carregada<external_repair::CTRLEPROD_FRMCTRLEPF>())
        clicar(tela<external_repair::CTRLEPROD_FRMCTRLEPF>(), QStringLiteral("BtSair"));
    if (Registro::carregada<service::KORVANTE_FRMSTECNICO>())
        clicar(tela<service::KORVANTE_FRMSTECNICO>(), QStringLiteral("BtSair"));
    auto& m = menu<service::KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
    // the desk sets no context: whatever an earlier screen left (the transfer screen's
    // department), the screen offers the desk's process without a word
    clicar(m, QStringLiteral("BTCTRLSAIDA"));
    auto& t = tela<external_repair::CTRLEPROD_FRMCTRLEPF>();
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBSEL")), QStringList{QStringLiteral("MANUTENÇÃO CTRLEPF")});
    return t;
}

// Dispatches one or more units to the supplier in a single sending. An empty tipo keeps the type
// the screen presets, an empty status stands for 382-ENVIADO CTRLEPF, and empty volumes keep the
// screen's own count. It returns with the control screen still open behind the dispatch.
void Estrada::despachar(long long os, const QString& tipo, const QString& status, const QList<long long>& outras,
                        const QString& embalagem, const QString& volumes)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_ENVIO;
    clicar(controleExterno(), QStringLiteral("BTENVIO"));
    auto& t = tela<CTRLEPROD_FRMCTRLEPF_ENVIO>();
    clicar(t, QStringLiteral("BTTERCZ"));
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_ENVIO::ABA_PESQUISAR);
    if (!tipo.isEmpty()) {
        ASSERT_TRUE(itensCombo(t, QStringLiteral("CMBTIPO_CTRLEPF")).contains(tipo))
            << "the dispatch offers no type " << tipo.toStdString() << ": "
            << itensCombo(t, QStringLiteral("CMBTIPO_CTRLEPF")).join(", ").toStdString();
        escolherTexto(t, QStringLiteral("CMBTIPO_CTRLEPF"), tipo);
        escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_ENVIO::ABA_PESQUISAR);
    }
    escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    // The main unit and the others are marked alike, each found by its order number in column 4.
    // One unlisted unit stops the whole dispatch before anything is sent.
    for (const long long unidade : QList<long long>{os} + outras) {
        const int linha = linhaCom(*t.GRIDDADOS, QString::number(unidade), 4);
        ASSERT_GT(linha, 0) << "the unit " << unidade << " is not listed to be dispatched";
        clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 4);
    }
    clicar(t, QStringLiteral("BTENVIAR"));
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA ENVIO DEMO"));
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_ENVIO::ABA_TRANSPORTE);
    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), embalagem);
    if (!volumes.isEmpty()) {
        // The field is emptied first, so that what is typed is the whole value and not an addition
        // to the count already shown.
        t.TXTQTD_VOL->clear();
        digitar(t, QStringLiteral("TXTQTD_VOL"), volumes);
    }
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> ")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))) +
                      (status.isEmpty() ? QStringLiteral("382-ENVIADO CTRLEPF") : status));
    clicar(t, QStringLiteral("BtSalvar"));
    // Checks that the box really appeared. A save that stayed silent would otherwise leave its
    // text waiting in the script for a later step.
    EXPECT_TRUE(mensagens.consumido());
    clicar(t, QStringLiteral("BtSair"));
}

// Sends a dispatched unit on as a remittance. The dispatch number and supplier are read from the
// database, so despachar or despacharRma has to come first; the supplier filters the list and the
// number finds the row.
void Estrada::remeter(long long os, const QString& tipo)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_REMESSA;
    // the unit's dispatch and the supplier it is dispatched to
    const db::Recordset envio = consultar(
        "SELECT C.NR_ENVIO, F.RAZAO_SOCIAL FROM os_ctrlepf C JOIN os_ctrlepf_envio E ON E.NR_ENVIO = C.NR_ENVIO "
        "JOIN sis_rs_fornecedor F ON F.CRS = E.cRS WHERE C.NR_OS = ? AND C.SIT_REG = 'E'",
        {os});
    clicar(controleExterno(), QStringLiteral("BTREMESSA"));
    auto& t = tela<CTRLEPROD_FRMCTRLEPF_REMESSA>();
    escolherTexto(t, QStringLiteral("CMBSEL"), QStringLiteral("653-REMESSA CTRLEPF"));
    if (!tipo.isEmpty()) escolherTexto(t, QStringLiteral("CMBTIPO_CTRLEPF"), tipo);
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_PESQUISA);
    escolherTexto(t, QStringLiteral("CMBRAZAOSOCIAL"), envio["RAZAO_SOCIAL"].texto());
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_REMESSA::ABA_RESULTADO);
    const int linha = linhaCom(*t.GRIDDADOS, envio["NR_ENVIO"].texto());
    ASSERT_GT(linha, 0) << "the dispatch " << envio["NR_ENVIO"].texto().toStdString() << " is not listed";
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 1);
    clicar(t, QStringLiteral("BTENVIO"));
    escolherAba(t, QStringLiteral("TABPRENOTA"), 2);
    escolherTexto(t, QStringLiteral("CMBTIPO_ENTREGA"), QStringLiteral("1-EM MÃOS"));
    // Two boxes come from the one BtConcluir click, and they are scripted in the order they
    // appear: the question, answered yes, then the result. All three next keys are read here,
    // before that click uses them.
    mensagens.esperar(QStringLiteral("CONFIRMA A REMESSA DESTE MATERIAL ?"), SIM_NAO, QStringLiteral("ATENÇÃO"),
                      RESP_SIM);
    // the remittance says its number and the protocol and pre-note the fiscal program takes next
    mensagens.esperar(QStringLiteral("REMESSA CTRLEPF NR >>>> %1 GRAVADA COM SUCESSO - STATUS >> %2 - RMX >> %3 - "
                                     "PRENOTA >> %4")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_rmt")), statusComTexto(383),
                               proximaChave(QStringLiteral("derec_rmx")), proximaChave(QStringLiteral("fiscal_arqlf"))));
    naoImprimirEtiquetas();
    naoImprimirProtocolo("RMX");
    clicar(t, QStringLiteral("BtConcluir"));
    clicar(t, QStringLiteral("BTSAIR"));
}

void Estrada::emitirNotaDeRemessa(long long os)
{
    const QString rmx = consultar(
                            "SELECT R.RMX FROM os_ctrlepf C JOIN os_ctrlepf_rmt R ON R.NR_RMT = C.NR_RMT "
                            "WHERE C.NR_OS = ? AND C.SIT_REG = 'E'",
                            {os})["RMX"]
                            .texto();
    ASSERT_FALSE(rmx.isEmpty()) << "the unit is in no remittance";
    // The note is issued by a family step, which needs the remittance's RMX; remeter must have
    // created it. The note's number is fixed at 5501, and exactly one note of that number with a
    // fiscal number must exist afterwards.
    passoFamilia(QStringLiteral("emitir_nfe_remessa"), {{"RMX", Valor(rmx.toLongLong())}, {"NFE", Valor(5501)}});
    EXPECT_EQ(contar("fiscal_arqlf_nfe_proprio", "NR_DF = 5501 AND NR_FISCAL IS NOT NULL"), 1);
}

// The warranty form of despachar. BTRMA presets the type, so it is checked and not chosen, and the
// sending holds one unit, packed by service order.
void Estrada::despacharRma(long long os)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF_ENVIO;
    clicar(controleExterno(), QStringLiteral("BTENVIO"));
    auto& t = tela<CTRLEPROD_FRMCTRLEPF_ENVIO>();
    clicar(t, QStringLiteral("BTRMA"));
    ASSERT_EQ(t.CMBTIPO_CTRLEPF->text(), "RMA");
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_ENVIO::ABA_PESQUISAR);
    escolherTexto(t, QStringLiteral("CMBSIT_ITEM"), QStringLiteral("OK"));
    clicar(t, QStringLiteral("BTPESQUISAR"));
    const int linha = linhaCom(*t.GRIDDADOS, QString::number(os), 4);
    ASSERT_GT(linha, 0) << "the unit is not listed to be sent in warranty";
    clicarGrade(t, QStringLiteral("GRIDDADOS"), linha, 4);
    clicar(t, QStringLiteral("BTENVIAR"));
    escolherTexto(t, QStringLiteral("CMBFORNECEDOR"), QStringLiteral("OFICINA ENVIO DEMO"));
    escolherAba(t, QStringLiteral("TABGERAL"), CTRLEPROD_FRMCTRLEPF_ENVIO::ABA_TRANSPORTE);
    escolherTexto(t, QStringLiteral("CMBTIPO_EMB"), QStringLiteral("POR ORDEM DE SERVIÇO"));
    mensagens.esperar(QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> 382-ENVIADO CTRLEPF")
                          .arg(proximaChave(QStringLiteral("os_ctrlepf_envio"))));
    clicar(t, QStringLiteral("BtSalvar"));
    EXPECT_TRUE(mensagens.consumido());
    clicar(t, QStringLiteral("BtSair"));
}

// Records the supplier's answer on a warranty claim. The list is compared whole, so these two
// answers must be the only ones offered and in this order. The expected box is built after the
// unit is loaded and before the save.
void Estrada::posicaoRma(const QString& ctrli, const QString& resposta, long long status)
{
    auto& t = unidade(ctrli);
    clicar(t, QStringLiteral("BTPOSRMA"));
    EXPECT_EQ(itensCombo(t, QStringLiteral("CMBPOSICAO_REPARO")),
              (QStringList{"GARANTIA APROVADA", "GARANTIA REPROVADA"}));
    escolherTexto(t, QStringLiteral("CMBPOSICAO_REPARO"), resposta);
    digitar(t, QStringLiteral("TXTFORNECEDOR_INFORMOU"), QStringLiteral("PEDRO"));
    mensagens.esperar(passoGravado("POSIÇÃO RMA", ctrli, status));
    clicar(t, QStringLiteral("BtSalvar"));
}

// Opens the unit for maintenance and returns the screen open. The field is given the control
// without its first character, so X1234 is typed as 1234, while the bench and the desk take it in
// full.
external_repair::CTRLEPROD_FRMCTRLEPF& Estrada::unidade(const QString& ctrli)
{
    auto& t = controleExterno();
    clicar(t, QStringLiteral("BTMANUTENÇÃO"));
    digitar(t, QStringLiteral("TXTNUMERO"), ctrli.mid(1));
    teclar(t, QStringLiteral("TXTNUMERO"), 13);
    return t;
}

void Estrada::orcamentoDoFornecedor(const QString& ctrli)
{
    using external_repair::CTRLEPROD_FRMCTRLEPF;
    auto& t = unidade(ctrli);
    clicar(t, QStringLiteral("BtOrcamento"));
    escolherTexto(t, QStringLiteral("CMBPOSICAO_REPARO"), QStringLiteral("ORÇAMENTO ENVIADO"));
    digitar(t, QStringLiteral("TXTFORNECEDOR_INFORMOU"), QStringLiteral("JOAO"));
    escolherAba(t, QStringLiteral("TABFORNECEDOR"), CTRLEPROD_FRMCTRLEPF::FOR_DESCRICAO);
    digitar(t, QStringLiteral("TXTDESCRICAO_SERVOFICINA"), QStringLiteral("TROCA DA CONTROLADORA"));
    escolherAba(t, QStringLiteral("TABFORNECEDOR"), CTRLEPROD_FRMCTRLEPF::FOR_DESPESAS);
    digitar(t, QStringLiteral("TXTvORCA"), QStringLiteral("400"));
    // Leaves the value field before saving, so that the amount has been taken over by the screen
    // when BtSalvar runs.
    sairDoCampo(t);
    mensagens.esperar(passoGravado("ORÇAMENTO DO FORNECEDOR", ctrli, 385));
    clicar(t, QStringLiteral("BtSalvar"));
}

// The answer picks both the button and the expected status: approval goes to 388 and refusal to
// 389. Either way the supplier's budget, status 385, is the step meant to come before.
void Estrada::decisaoDoCliente(const QString& ctrli, bool aprovado)
{
    auto& t = unidade(ctrli);
    clicar(t, aprovado ? QStringLiteral("BTAPROVAR") : QStringLiteral("BtReprov"));
    digitar(t, QStringLiteral("TXTCLIENTEINFORMOU"), QStringLiteral("ANA"));
    mensagens.esperar(aprovado ? passoGravado("ORÇAMENTO APROVADO PELO CLIENTE", ctrli, 388)
                               : passoGravado("ORÇAMENTO REPROVADO PELO CLIENTE", ctrli, 389));
    clicar(t, QStringLiteral("BtSalvar"));
}

// The same page as posicaoRma, reached by another button and without a check of the list, so the
// caller may give any position the screen offers, together with the status it leads to.
void Estrada::posicaoDoFornecedor(const QString& ctrli, const QString& posicao, long long status)
{
    auto& t = unidade(ctrli);
    clicar(t, QStringLiteral("BTPOSICAOREP"));
    escolherTexto(t, QStringLiteral("CMBPOSICAO_REPARO"), posicao);
    digitar(t, QStringLiteral("TXTFORNECEDOR_INFORMOU"), QStringLiteral("PEDRO"));
    mensagens.esperar(passoGravado("POSIÇÃO REPARO", ctrli, status));
    clicar(t, QStringLiteral("BtSalvar"));
}

void Estrada::retornoDoFornecedor(long long rmr, long long os, long long fornecedor)
{
    // The supplier's note number is derived from the protocol: protocol 85501 gives note 5501.
    // Different protocols so get different notes, and rmr has to be above 80000 for the number to
    // be positive. The value is a fixed 180.
    passoFamilia(QStringLiteral("retorno_fornecedor"), {{"RMR", Valor(rmr)},
                                                        {"OS", Valor(os)},
                                                        {"NFE", Valor(rmr - 80000)},
                                                        {"FORNECEDOR", Valor(fornecedor)},
                                                        {"VALOR", Valor(180)}});
}

void Estrada::liberarNoLaboratorio(long long protocolo, long long status)
{
    auto& t = menu<receiving::DEREC_FRMPSS_RMR>("MNU_RMR", "DEREC_FRMPSS_RMR");
    // The process list is looked at before the release is tried. When LB02 is not offered, the
    // method records that in semLiberacao_ and returns without a failure, so a caller that needs
    // the release has to look at the flag. It is not cleared here.
    if (!itensCombo(t, QStringLiteral("CMBSEL")).contains(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"))) {
        clicar(t, QStringLiteral("BTSAIR"));
        semLiberacao_ = true;
        return;
    }
    // The screen used for the look is closed, since rmr opens it afresh from the menu and chooses
    // the process itself.
    clicar(t, QStringLiteral("BTSAIR"));
    auto& l = rmr(QStringLiteral("LB02-LIBERAR MATERIAL LABORATORIO"), envioDoProtocolo(protocolo));
    ASSERT_EQ(l.LBLPROCESSO->text(), "LIBERAR");
    escolherTexto(l, QStringLiteral("CMBPOSICAO_LDP"), QStringLiteral("LIBERADO"));
    // the release names the sending and the status the unit takes
    const long long os =
        consultar("SELECT NR_OS FROM derec_rmr_reldados WHERE RMR = ?", {protocolo})["NR_OS"].inteiro();
    mensagens.esperar(QStringLiteral("ENVIO RMR NR >>>> ") + QString::number(envioDoProtocolo(protocolo)) +
                      QStringLiteral(" LIBERADO COM SUCESSO - STATUS >> 999-PROCESSO FINALIZADO - OS ") +
                      QString::number(os) + QStringLiteral(" >> ") + statusComTexto(status));
    clicar(l, QStringLiteral("BTLIBERAR"));
    clicar(l, QStringLiteral("BTSAIR"));
}

// Unlike decidir, this finds the unit by typing its control on the search tab and does not read
// the queue's grid. The action has to be in the list before the box is declared, so a missing one
// stops the step with nothing left waiting.
void Estrada::decidirNaMesa(const QString& fila, const QString& ctrli, long long os, const QString& acao, long long sps)
{
    auto& m = menu<service::KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
    escolherTexto(m, QStringLiteral("CMBSEL"), fila);
    escolherAba(m, QStringLiteral("TABGERAL"), service::KORVANTE_FRMSTECNICO::ABA_PESQUISAR);
    digitar(m, QStringLiteral("TXTNUMERO"), ctrli);
    teclar(m, QStringLiteral("TXTNUMERO"), 13);
    clicar(m, QStringLiteral("BtConcluir"));
    escolherAba(m, QStringLiteral("TABGERAL"), service::KORVANTE_FRMSTECNICO::ABA_SUPERVISOR);
    ASSERT_TRUE(itensCombo(m, QStringLiteral("CMBACAO")).contains(acao))
        << "the queue offers no " << acao.toStdString() << ": "
        << itensCombo(m, QStringLiteral("CMBACAO")).join(", ").toStdString();
    escolherTexto(m, QStringLiteral("CMBACAO"), acao);
    digitar(m, QStringLiteral("TXTOBSERVSUPERVISOR"), QStringLiteral("FORNECEDOR NAO CONSERTOU"));
    esperarOs(os, sps);
    clicar(m, QStringLiteral("BtSalvar"));
    clicar(m, QStringLiteral("BtSair"));
}

void Estrada::devolverSemConserto(const QString& ctrli, long long os, long long sps, const QString& acao)
{
    decidirNaMesa(QStringLiteral("STEC CTRLEPF SEM CONSERTO"), ctrli, os, acao, sps);
}

// Undoes the outsourcing position through the reversal screen, which is opened from the desk's
// menu. The reversal is closed before the desk.
void Estrada::estornarPosicaoTerceirizacao(long long os, long long sps)
{
    auto& m = menu<service::KORVANTE_FRMSTECNICO>("MNU_SUPERVISOR_TECNICO", "KORVANTE_FRMSTECNICO");
    // The choice is given before clicarFundo, the click that brings the menu up, so that the
    // answer is ready when the menu asks.
    menus.escolher(QStringLiteral("MNU_SERV"), QStringLiteral("MNU_ESTORNAR"));
    clicarFundo(m, 2);
    auto& e = tela<service::KORVANTE_FRMCMER_SERVICO>();
    escolherTexto(e, QStringLiteral("CMBSEL"), QStringLiteral("E08-ESTORNAR POSIÇÃO TERCERIZAÇÃO"));
    digitar(e, QStringLiteral("TXTNUMERO"), QString::number(os));
    teclar(e, QStringLiteral("TXTNUMERO"), 13);
    escolherAba(e, QStringLiteral("TABGERAL"), service::KORVANTE_FRMCMER_SERVICO::ABA_ESTORNAR);
    const QStringList motivos = itensCombo(e, QStringLiteral("CMBJUSTIFICATIVA"));
    ASSERT_FALSE(motivos.isEmpty()) << "the reversal offers no reason";
    // Any reason will do, so the first one offered is taken; the assertion above makes sure that
    // there is one.
    escolherTexto(e, QStringLiteral("CMBJUSTIFICATIVA"), motivos.first());
    digitar(e, QStringLiteral("TXTJUSTIFICATIVA"), QStringLiteral("CLIENTE DISPENSOU O LAUDO"));
    clicar(e, QStringLiteral("CHKESTORNO"));
    // With sps at 0 neither the confirmation nor the reversed box is scripted, and the caller has
    // to have declared whatever the click will show. Any other value is the status the order must
    // return to.
    if (sps) {
        mensagens.esperar(QStringLiteral("CONFIRMA O ESTORNO DA POSIÇÃO DE TERCERIZAÇÃO DA ORDEM DE SERVIÇO NR >>>>> ") +
                              QString::number(os) + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO"),
                          plataforma::ui::SIM_NAO, QStringLiteral("ATENÇÃO"), plataforma::ui::RESP_SIM);
        esperarOs(os, sps, "ESTORNADA");
    }
    clicar(e, QStringLiteral("BTESTORNAR"));
    clicar(e, QStringLiteral("BTSAIR"));
    clicar(m, QStringLiteral("BtSair"));
}

void Estrada::iniciarTestes(const QString& ctrli)
{
    auto& b = bancada(ctrli);
    ASSERT_EQ(b.LBLPROCESSO->text(), "INICIO");
    salvarNaBancada(b);
    clicar(b, QStringLiteral("BTSAIR"));
}

// Ends the tests of a unit that came back from the supplier. The situation must be offered before
// it is chosen, and exactly one ctrlq_arquivo row must exist for the order after the save.
void Estrada::concluirTestes(const QString& ctrli, long long os)
{
    auto& b = bancada(ctrli);
    clicar(b, QStringLiteral("BTREPARO"));
    ASSERT_TRUE(itensCombo(b, QStringLiteral("CMBSITUACAO")).contains(service::TESTE_CTRLEPF_OK));
    escolherTexto(b, QStringLiteral("CMBSITUACAO"), service::TESTE_CTRLEPF_OK);
    digitar(b, QStringLiteral("TXTOBS_CONCLUIR"), QStringLiteral("CONTROLADORA TROCADA PELO FORNECEDOR, TESTES OK"));
    salvarNaBancada(b);
    EXPECT_EQ(contar("ctrlq_arquivo", "NR_OS = ?", {os}), 1);
    clicar(b, QStringLiteral("BTSAIR"));
}

void Estrada::esperarVendaDaRetirada(service::KORVANTE_FRMTECNICO& b)
{
    // The expected status follows from the bench itself: 131 while the BTSTP button is visible,
    // 120 when it is not. It is read now, before the order is closed.
    const long long sps = b.visivel(QStringLiteral("BTSTP")) ? 131 : 120;
    QStringList pecas;
    // A missing or empty code falls back to CODPROD, and a missing or empty name to the
    // description and then to nothing. The left join keeps an item whose product is not
    // registered. The order of the rows matters, because the items are compared as one text.
    for (auto r = consultar("SELECT COALESCE(NULLIF(P.CODIGO, ''), I.CODPROD) AS C, "
                            "COALESCE(NULLIF(P.NOME_PRODUTO, ''), P.DESCRICAO_PRODUTO, '') AS N, I.QTDE "
                            "FROM zxtemp_osvda_arqpedido I LEFT JOIN sis_produto P ON P.CODPROD = I.CODPROD "
                            "WHERE I.PedServ = ? AND I.SIT_REG = 'E' ORDER BY I.ITEM, I.IDpPedServ",
                            {b.LBLPedSERV->text().toLongLong()});
         !r.eof(); r.moveNext())
        pecas << QStringLiteral("%1 %2 (%3 PCS)")
                     .arg(r["C"].texto(), r["N"].texto(), plataforma::texto::textoNumero(r["QTDE"].decimal()));
    // With two items the list reads like A1 FUSIVEL (2 PCS) ; B2 CABO (1 PCS). The places are
    // filled in three calls, and the product names go in with the last one, so a percent sign in a
    // name is not replaced by a later value.
    mensagens.esperar(QStringLiteral("PEDIDO DE PEÇAS NR >>>> %1 GRAVADO COM SUCESSO PARA A ORDEM DE SERVIÇO %2 - "
                                     "STATUS >> %3-%4 >> %5")
                          .arg(proximaChave(QStringLiteral("osvda")), b.LBLOS->text())
                          .arg(sps)
                          .arg(oficina::textoStatus(sps), pecas.join(QStringLiteral(" ; "))),
                      plataforma::ui::INFORMACAO);
}

}  // namespace estradas
