// The service-order inquiry's record: the order on the tab "OS", the stage strip, the day count,
// and the sections of the other tabs with the flags that decide which tabs are offered.

#include "KORVANTE_FRMORDEMSERVICO.h"

#include "consulta_os.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/texto.h"
#include "services/grades_os.h"
#include "services/interno.h"
#include "services/portoes.h"
#include "services/status_fluxo.h"

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Recordset;
using services::portoes::textoData;

namespace service {

namespace {

// Colours are packed as blue-green-red with red in the lowest byte: 255 is 0x0000FF, pure red, and
// 12648384 is 0xC0FFC0, a light green.
constexpr long long COR_VERMELHO = 255;
constexpr long long COR_VERDE_CLARO = 12648384;
// The high bit marks a system colour index instead of a packed colour. The value is 2147483663,
// more than a signed 32-bit int holds, so the constant needs the wider type.
constexpr long long COR_FUNDO = 0x8000000F;  // the labels' own colour

// Null turns into empty text, so callers can test isEmpty() without asking about Null again.
QString texto(const Valor& v) { return v.ehNulo() ? QString() : v.texto(); }

QString hora(const Valor& v) { return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss")); }

// A column into its label, or "" when Null.
void encher(QLabel* r, const Valor& v) { r->setText(texto(v)); }

// A code with its text: both empty without the code.
void codigoComTexto(QLabel* codigo, QLabel* textoCodigo, const Valor& c, const Valor& t)
{
    // The code decides for both labels: a text found without its code is dropped, while a code
    // without a text still shows.
    codigo->setText(texto(c));
    textoCodigo->setText(c.ehNulo() ? QString() : texto(t));
}

// A step as "name-dd/mm/yyyy - hh:mm:ss", empty without the user's name.
QString etapa(const Valor& nome, const Valor& data, const Valor& h)
{
    // Only the name is tested, so a Null and a blank name both give an empty step; the date and
    // time go to LINHA_ETAPA as they are, Null included.
    if (texto(nome).isEmpty()) return {};
    return consulta::LINHA_ETAPA(nome, data, h, QStringLiteral("-"), QStringLiteral(" - "));
}

}  // namespace

// Runs after MOSTRAR_DADOS has taken the order number out of LBLOS and before the query, so an
// order that is not found leaves its tab flags at "N". The section loaders depend on this reset:
// several return early or skip a Null column without clearing what they would have filled.
void KORVANTE_FRMORDEMSERVICO::limparRegistro()
{
    // nothing of the order shown before is shown, or decides a tab
    ABA_GERAL.fill(QStringLiteral("N"));
    ABA_SAIDA.fill(QStringLiteral("N"));
    ABA_DETALHE = ABA_PEDIDO = ABA_OS_DISPONIVEL = QStringLiteral("N");
    for (QLabel* r : registro_) r->clear();
    for (CaixaTexto* t : {TXTPROTOCOLOVEM, TXTLACRE}) t->clear();
    MSKDATAPOSICAO->setTextValue(QString());
    // clear() removes only text, so the colour and the visibility set for a divergent item have to
    // be undone separately.
    LBLSITITEM->setBackColor(COR_FUNDO);
    LBLMOSTRARPNCORRETO->hide();
    LBLPNCORRETO->hide();
}

// Loads the order whose number stands in LBLOS: first the main row, then the values derived from
// its labels, then the sections. Each section loader reads the number from LBLOS again, and some
// also read LBLSPS, so both labels must be filled before the sections run.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS()
{
    trap("K-0023-00012", "MOSTRAR_DADOS", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        // Text that gives no number stops here, before the reset, so what is on screen stays.
        if (!nr) return;
        limparRegistro();
        const Recordset rs = consulta::CARREGAR_OS_CONSULTA(*nr);
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            // Leaves before the section loaders run, so the tab flags keep the "N" of the reset.
            return;
        }
        const std::pair<QLabel*, const char*> colunas[] = {
            {LBLOS, "NR_OS"},          {LBLRMR, "RMR"},           {LBLNR_NFE, "NR_NFE"},
            {LBLCODPROD, "CODPROD"},   {LBLCODIGO, "CODIGO"},     {LBLPARTN, "PARTN"},
            {LBLTIPOEQUIPA, "EQP"},    {LBLNOMEPRODUTO, "NOME_PRODUTO"}, {LBLPN_CLIENTE, "PN_CLIENTE"},
            {LBLCTRLINTERNO, "CTRL_INTERNO"}, {LBLSERIE, "SERIE_PECA"}, {LBLSERIAL_CLIENTE, "SERIAL_CLIENTE"},
            {LBLDM, "DM"},             {LBLSITITEM, "SIT_ITEM"},  {LBLCRS, "CRS"},
            {LBLCLIENTE, "RAZAO_SOCIAL"}, {LBLFUNCIONARIO_RCBTO, "USUARIO_OS"}, {LBLNRFENTRADA, "NRFE"},
            {LBLPNCORRETO, "PN_DIVERGE"},
        };
        // NR_OS is written back to LBLOS here, which is where the section loaders take their
        // number from.
        for (const auto& [r, c] : colunas) encher(r, rs[QString::fromLatin1(c)]);
        LBLDT_NFE->setText(textoData(rs["DT_NFE"]));
        codigoComTexto(LBLcSetor, LBLSETOR, rs["cSetor"], rs["NOME_SETOR"]);
        // codigoComTexto keeps a code whose text is Null. For the sector the code goes too: a
        // cSetor of 12 without NOME_SETOR shows nothing.
        if (rs["NOME_SETOR"].ehNulo()) LBLcSetor->clear();
        codigoComTexto(LBLCCSP, LBLNOMECCSP, rs["CCSP"], rs["NOME_CCSP"]);
        codigoComTexto(LBLCS, LBLCONTASERVICO, rs["CS"], rs["NOME_SERVICO"]);
        LBLTIPORAZAO->setText(QStringLiteral("CLIENTE"));
        encher(LBLCMZ, rs["CMZ"]);
        // The number at the start of CMZ gives the answer: 1 means "SIM", another value "NÃO". A
        // Null CMZ writes neither.
        if (!rs["CMZ"].ehNulo())
            LBLCOBRA->setText(texto::numeroInicial(LBLCMZ->text()) == Decimal(1) ? QStringLiteral("SIM")
                                                                                 : QStringLiteral("NÃO"));
        LBLIBM->setText(rs["IBM"].ehNulo() ? QStringLiteral("N") : rs["IBM"].texto());
        LBLDATAENTRADA->setText(textoData(rs["DT_EM"]));
        LBLHORAENTRADA->setText(hora(rs["HR_EM"]));
        codigoComTexto(LBLSPROD, LBLSTATUS_PRODUTO, rs["S_PROD"], rs["SITPROD"]);
        codigoComTexto(LBLSITOS, LBLSTATUSOS, rs["SIT_OS"], rs["SITOS"]);
        // LBLSPS steers the rest of the load: the 999 rule of the day count, the test for 200, and
        // the limits in MOSTRAR_DADOS_CTRLQ and MOSTRAR_DADOS_SAIDA all read this label.
        codigoComTexto(LBLSPS, LBLSTATUSMERIDANO, rs["SPS"], rs["STATUS_MERIDANO"]);

        // the item's situation
        const bool divergente = LBLSITITEM->text() == QLatin1String("DIVERGENTE");
        // A situation other than these two keeps the neutral colour set by limparRegistro.
        if (divergente) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        // days since the entry (a closed order: since its invoice, or none)
        if (!LBLDATAENTRADA->text().isEmpty()) {
            const QDate hoje = plataforma::regras::hoje();
            QString referencia = LBLDATAENTRADA->text();
            // An order that entered 30 days ago and was invoiced 4 days ago shows 30 at status 500
            // and 4 at status 999. At 999 without an invoice date the reference is today, so the
            // count is 0.
            if (LBLSPS->text() == QLatin1String("999"))
                referencia = LBLDT_NFE->text().isEmpty() ? hoje.toString(QStringLiteral("dd/MM/yyyy")) : LBLDT_NFE->text();
            // The label's text is parsed back as dd/MM/yyyy. Text in another form gives an invalid
            // QDate, for which daysTo returns 0, so a changed date format in the labels would show
            // up as 0 days and not as an error.
            LBLDIAS->setText(QString::number(QDate::fromString(referencia, QStringLiteral("dd/MM/yyyy")).daysTo(hoje)));
        }

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        // An empty status takes this branch too. The order of the calls matters:
        // MOSTRAR_DADOS_CTRLQ settles ABA_GERAL[4], which MOSTRAR_DADOS_EMBALAGEM then tests.
        if (LBLSPS->text() != QLatin1String("200")) {
            MOSTRAR_DADOS_LABORATORIO();
            MOSTRAR_DADOS_RESTRICAO();
            MOSTRAR_DADOS_CTRLEPF();
            MOSTRAR_DADOS_CTRLQ();
            MOSTRAR_DADOS_EMBALAGEM();
            MOSTRAR_DADOS_SAIDA();
        } else {
            // Only 1 to 5 become "NAO"; 6 and 7 keep the "N" of the reset, as their loaders do not
            // run at status 200.
            for (size_t k = 1; k <= 5; ++k) ABA_GERAL[k] = QStringLiteral("NAO");
        }
        // Runs at status 200 as well. It shares LBLNR_OCC, LBLOCC and LBLSPGIBM with
        // MOSTRAR_DADOS_RESTRICAO, and being the later call, its values are the ones left on
        // screen when a detail row exists.
        MOSTRAR_DADOS_DETALHE();
    });
}

void KORVANTE_FRMORDEMSERVICO::MOSTRAR_STATUS()
{
    // no code of its own: a failure is reported with the record load's
    services::MOSTRAR_FAIXA_STATUS(LBLMS, nullptr, *LBLSTATUSMERIDANO, LBLSPS->text(), QString());
}

// ABA_GERAL[1] becomes "S" only when the laboratory row exists, but the history, time and order
// grids are loaded with or without that row.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_LABORATORIO()
{
    trap("K-0023-00049", "MOSTRAR_DADOS_LABORATORIO", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        ABA_GERAL[1] = QStringLiteral("N");
        const Recordset rs = consulta::CARREGAR_OS_LABORATORIO(*nr);
        if (!rs.eof()) {
            ABA_GERAL[1] = QStringLiteral("S");
            const QString tda = rs["TDA"].textoBruto();
            // A TDA that is neither "S" nor "I" writes nothing to LBLTDA.
            if (tda == QLatin1String("S")) LBLTDA->setText(QStringLiteral("FIXO"));
            else if (tda == QLatin1String("I")) LBLTDA->setText(QStringLiteral("INTERMITENTE"));
            encher(LBLDEFEITOENCONTRADO, rs["OBS_DEFAPRESENTADO"]);
            encher(LBLOBS_CONCLUIR, rs["OBS_CONCLUIR"]);
            codigoComTexto(LBLSTS, LBLNOME_STS, rs["STS"], rs["NOME_STS"]);
            if (!rs["CTR"].ehNulo()) codigoComTexto(LBLCTR, LBLSOLUCAO, rs["CTR"], rs["NOME_CTR"]);
            encher(LBLNOMETECNICO, rs["TECNICO"]);
            LBLNRPEDIDO->setText(rs["OSVDA"].ehNulo() ? QStringLiteral("0") : rs["OSVDA"].texto());
        }
        services::CARREGAR_GRADE_HISTORICO_OS(*GRIDRELSERVICO, *nr);
        services::CARREGAR_GRADE_TEMPO_TECNICO(*GRIDFICHATEC, *nr);
        // This grid is loaded under an error code of its own, and its row count alone decides
        // ABA_PEDIDO, whatever the laboratory row held.
        trap("K-0088-00854", "CARREGAR_GRIDOSVDA_ARQPEDIDO", [this, &nr] {
            ABA_PEDIDO = consulta::CARREGAR_GRIDOSVDA_ARQPEDIDO(*GRIDPEDIDO, *nr) > 0 ? QStringLiteral("S")
                                                                                       : QStringLiteral("N");
        });
    });
}

// Here a missing row counts as an error: it raises the message and sets G_VER, where the other
// sections simply go without their row. ABA_GERAL[2] then stays at the "N" of the reset.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_RESTRICAO()
{
    trap("K-0023-00047", "MOSTRAR_DADOS_RESTRICAO", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const Recordset rs = consulta::CARREGAR_OS_RESTRICAO(*nr);
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }
        ABA_GERAL[2] = QStringLiteral("S");
        // a step shows "name - date - time"; without its user (code or name), date or time it is empty
        const auto passo = [&rs](QLabel* r, const char* sufixo, bool peloCodigo) {
            const QString s = QString::fromLatin1(sufixo);
            // peloCodigo chooses which column proves that the step has a user; the printed name
            // comes from FC_ either way. "RSTR" tests CF_RSTR, DT_RSTR and HR_RSTR and prints
            // FC_RSTR, while "TRI" tests FC_TRI itself.
            const Valor& usuario = peloCodigo ? rs[QStringLiteral("CF_") + s] : rs[QStringLiteral("FC_") + s];
            const Valor& data = rs[QStringLiteral("DT_") + s];
            const Valor& h = rs[QStringLiteral("HR_") + s];
            r->setText(usuario.ehNulo() || data.ehNulo() || h.ehNulo()
                           ? QString()
                           : consulta::LINHA_ETAPA(rs[QStringLiteral("FC_") + s], data, h, QStringLiteral(" - "),
                                                   QStringLiteral(" - ")));
        };
        passo(LBLFC_DT_HR_RSTR, "RSTR", true);
        TXTPROTOCOLOVEM->setText(texto(rs["VEM_IBM"]));
        TXTLACRE->setText(texto(rs["NR_LACRE"]));
        passo(LBLFC_DT_HR_SVEM, "SVEM", true);
        MSKDATAPOSICAO->setTextValue(textoData(rs["DT_PVEM"]));
        passo(LBLFC_DT_HR_IVEM, "IVEM", true);
        encher(LBLRI, rs["NR_RI"]);
        passo(LBLFC_DT_HR_ERI, "ERI", true);
        passo(LBLFC_DT_HR_TRI, "TRI", false);
        passo(LBLFC_DT_HR_PRI, "PRI", false);
        codigoComTexto(LBLNR_OCC, LBLOCC, rs["NR_OCC"], rs["OCC"]);
        encher(LBLLSTR, rs["LSTR"]);
        codigoComTexto(LBLCP_IBM, LBLPSIBM, rs["CP_IBM"], rs["PS_IBM"]);
        encher(LBLSPGIBM, rs["SPGIBM"]);
        encher(LBLSI_IBM, rs["SI_IBM"]);
    });
}

// A missing row is an ordinary case: the flag stays "N" and no message appears.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("K-0023-00044", "MOSTRAR_DADOS_CTRLEPF", [this] {
        ABA_GERAL[3] = QStringLiteral("N");
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const Recordset rs = consulta::CARREGAR_OS_CTRLEPF(*nr);
        if (rs.eof()) return;
        ABA_GERAL[3] = QStringLiteral("S");
        LBLNR_CTRLEPF->setText(rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : rs["NR_CTRLEPF"].texto());
        if (!rs["IDtCTRLEPF"].ehNulo()) {
            encher(LBLIDtCTRLEPF, rs["IDtCTRLEPF"]);
            encher(LBLTIPO_CTRLEPF, rs["TIPO_CTRLEPF"]);
        }
        // CUS decides, with the date and the time, whether the line is shown, but the name printed
        // is USUARIO_CTRLEPF.
        LBLFCDTHR_CTRLEPF->setText(rs["DT_EM"].ehNulo() || rs["HR_EM"].ehNulo() || rs["CUS"].ehNulo()
                                       ? QString()
                                       : consulta::LINHA_ETAPA(rs["USUARIO_CTRLEPF"], rs["DT_EM"], rs["HR_EM"],
                                                               QStringLiteral(" - "), QStringLiteral("-")));
        codigoComTexto(LBLcCSF, LBLCONTA_SERFOR, rs["cCSF"], rs["CONTA_SERFOR"]);
        // This SPS comes from the CTRLEPF query and goes to LBLSPS_TERZ; the order's own status in
        // LBLSPS, which later sections still read, is not touched.
        codigoComTexto(LBLSPS_TERZ, LBLSTATUS_TERZ, rs["SPS"], rs["STATUS"]);
    });
}

// ABA_GERAL[4] is settled in two steps. An empty grid sets "NAO"; then, from status 400 upwards, a
// row from CARREGAR_OS_CTRLQ sets "S" over it. At status 350 the second step is skipped: with grid
// rows the flag stays "N", which still lets MOSTRAR_DADOS_EMBALAGEM run, and without them "NAO"
// stops it.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_CTRLQ()
{
    trap("K-0023-00048", "MOSTRAR_DADOS_CTRLQ", [this] {
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        trap("K-0023-00858", "CARREGAR_GRIDCTRLQ", [this, &nr] {
            if (consulta::CARREGAR_GRIDCTRLQ(*GRIDCTRLQ, *nr) == 0) ABA_GERAL[4] = QStringLiteral("NAO");
        });
        if (texto::numeroInicial(LBLSPS->text()) < Decimal(400)) return;
        const Recordset rs = consulta::CARREGAR_OS_CTRLQ(*nr);
        if (rs.eof()) return;
        ABA_GERAL[4] = QStringLiteral("S");
        LBLFCDTHR_AUDITORIA->setText(etapa(rs["NOME"], rs["DT_CQA"], rs["HR_CQA"]));
    });
}

// Needs MOSTRAR_DADOS_CTRLQ to have run for the same order, as "NAO" in ABA_GERAL[4] ends it
// before its query. It never resets ABA_GERAL[6] itself; the "N" for an order without a packaging
// row comes from limparRegistro.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_EMBALAGEM()
{
    trap("K-0023-00051", "MOSTRAR_DADOS_EMBALAGEM", [this] {
        if (ABA_GERAL[4] == QLatin1String("NAO")) return;
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const Recordset rs = consulta::CARREGAR_OS_EMBALAGEM(*nr);
        if (rs.eof()) return;
        ABA_GERAL[6] = QStringLiteral("S");
        LBLFCDTHR_EMBALAGEM->setText(etapa(rs["NOME"], rs["DT_EMB"], rs["HR_EMB"]));
    });
}

// ABA_GERAL[7] has two sources: the exit row, or rows in the grid loaded at the end. An order
// without an exit row can therefore still get "S".
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_SAIDA()
{
    trap("K-0023-00050", "MOSTRAR_DADOS_SAIDA", [this] {
        ABA_GERAL[7] = ABA_OS_DISPONIVEL = QStringLiteral("N");
        ABA_SAIDA.fill(QStringLiteral("N"));
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const Recordset rs = consulta::CARREGAR_OS_SAIDA(*nr);
        if (!rs.eof()) {
            ABA_GERAL[7] = QStringLiteral("S");
            LBLNR_FISCAL->setText(rs["NR_FISCAL"].ehNulo() ? QStringLiteral("0") : rs["NR_FISCAL"].texto());
            encher(LBLNR_PROTOCOLO, rs["RMX"]);
            const std::pair<QLabel*, const char*> etapas[] = {
                {LBLFCDTHR_RMXEMISSAO, "RMX"},   {LBLFCDTHR_RMXEMBALAGEM, "RPP"},   {LBLFCDTHR_RMXEMBALAEXP, "EPP"},
                {LBLFCDTHR_RMXEXPEDICAO, "LDP"}, {LBLFCDTHR_SEPARANOTA, "SPRNF"},   {LBLFCDTHR_NOTAFISCALSAIDA, "ENF"},
                {LBLFCDTHR_REGISTRONF, "RNF"},   {LBLFCDTHR_LIBERANF, "LNF"},       {LBLFCDTHR_CTRLS, "CTRLS"},
                {LBLFCDTHR_ERM, "ERM"},
            };
            for (const auto& [r, s] : etapas) {
                // Each suffix builds three column names: "RMX" reads USUARIO_RMX, DT_RMX and
                // HR_RMX. A step added to the table needs all three in the recordset.
                const QString p = QString::fromLatin1(s);
                r->setText(etapa(rs[QStringLiteral("USUARIO_") + p], rs[QStringLiteral("DT_") + p],
                                 rs[QStringLiteral("HR_") + p]));
            }
            if (!rs["NR_DF"].ehNulo()) {
                LBLNOTAFISCAL->setText(rs["NR_DF"].texto() + QStringLiteral(" - ") + textoData(rs["DT_DF"]));
                ABA_SAIDA[1] = QStringLiteral("S");
            }
            encher(LBLNR_CTRLS, rs["NR_CTRLS"]);
            encher(LBLTIPO_CTRLS, rs["TIPO_CTRLS"]);
            encher(LBLERM, rs["NR_ERM"]);
            LBLDTSAIDA->setText(rs["DT_FIN"].ehNulo() ? QString()
                                                      : textoData(rs["DT_FIN"]) + QStringLiteral(" - ") + hora(rs["HR_FIN"]));
            const Decimal sps = texto::numeroInicial(LBLSPS->text());
            // Both limits are exclusive: 571 sets neither flag, 572 to 590 set only ABA_SAIDA[2],
            // and 591 sets both.
            if (sps > Decimal(571)) ABA_SAIDA[2] = QStringLiteral("S");
            if (sps > Decimal(590)) ABA_SAIDA[3] = QStringLiteral("S");
        }
        trap("K-0023-00862", "CARREGAR_GRIDOSDISPONIVEL", [this, &nr] {
            if (consulta::CARREGAR_GRIDOSDISPONIVEL(*GRIDOSDISPONIVEL, *nr) > 0)
                ABA_GERAL[7] = ABA_OS_DISPONIVEL = QStringLiteral("S");
        });
    });
}

// ABA_DETALHE becomes "S" through the detail row or through rows in GRIDRME; either is enough.
void KORVANTE_FRMORDEMSERVICO::MOSTRAR_DADOS_DETALHE()
{
    trap("K-0023-00045", "MOSTRAR_DADOS_DETALHE", [this] {
        ABA_DETALHE = QStringLiteral("N");
        const auto nr = plataforma::regras::inteiro(LBLOS->text());
        if (!nr) return;
        const Recordset rs = consulta::CARREGAR_OS_DETALHE(*nr);
        if (!rs.eof()) {
            ABA_DETALHE = QStringLiteral("S");
            codigoComTexto(LBLNR_OCC, LBLOCC, rs["NR_OCC"], rs["OCC"]);
            encher(LBLITEM_OCC, rs["ITEM"]);
            encher(LBLSPGIBM, rs["SPGIBM"]);
            encher(LBLPS_IBM, rs["PS_IBM"]);
            encher(LBLNR_LASTRO, rs["LSTR"]);
        }
        // Runs under its own error code and outside the row test, so the text is shown even for an
        // order without a detail row.
        trap("K-0023-04085", "GERAR_IBM52S", [this, &nr] { LBLIBM52S->setText(consulta::GERAR_IBM52S(*nr)); });
        trap("K-0023-00864", "CARREGAR_GRIDRME_OS", [this, &nr] {
            if (consulta::CARREGAR_GRIDRME_OS(*GRIDRME, *nr) > 0) ABA_DETALHE = QStringLiteral("S");
        });
    });
}

}  // namespace service
