// The service-order maintenance: the loaders of the order and of its external-repair record, the
// number check, the next-status rule and the reversal with its log row and writers.

#include "KORVANTE_FRMCMER_SERVICO.h"

#include "consulta_os.h"
#include "manutencao_os.h"

#include "receiving/passos_rmr.h"
#include "receiving/tela_protocolo.h"

#include "services/interno.h"
#include "services/portao_os.h"
#include "services/portoes.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

using namespace plataforma;
using namespace plataforma::ui;
using plataforma::db::Recordset;
using services::portoes::textoData;

namespace service {

namespace {

// Colours are packed as red + green * 256 + blue * 65536, so 255 is pure red and the light green
// is 192 + 255 * 256 + 192 * 65536 = 12648384.
constexpr long long COR_VERMELHO = 255;
constexpr long long COR_VERDE_CLARO = 12648384;  // 192, 255, 192
// The value, 2147483663, is above the signed 32-bit maximum of 2147483647, which is why these
// constants are long long. The high bit marks a system colour index rather than an RGB triple.
constexpr long long COR_FUNDO = 0x8000000F;      // the labels' own colour

// Null becomes an empty string, so writing the result to a label also wipes what the label held
// before.
QString texto(const Valor& v)
{
    return v.ehNulo() ? QString() : v.texto();
}

QString hora(const Valor& v)
{
    return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss"));
}

// A number with its date: "number - dd/mm/yyyy", the number alone without a date.
QString comData(const Valor& numero, const Valor& data)
{
    // The number decides: a date without a number gives an empty text, not a lone date.
    if (numero.ehNulo()) return {};
    return data.ehNulo() ? numero.texto() : numero.texto() + QStringLiteral(" - ") + textoData(data);
}

// A step of the external-repair record, its dispatch and its remittance: "name - date-time" when
// its user code, date and time are all there.
QString etapaCodigo(const Recordset& rs, const char* cus, const char* data, const char* h, const char* nome)
{
    const Valor& c = rs[QLatin1String(cus)];
    const Valor& d = rs[QLatin1String(data)];
    const Valor& t = rs[QLatin1String(h)];
    // The user code only decides whether there is a line at all; the name printed comes from the
    // separate column passed in nome.
    if (c.ehNulo() || d.ehNulo() || t.ehNulo()) return {};
    return consulta::LINHA_ETAPA(rs[QLatin1String(nome)], d, t, QStringLiteral(" - "), QStringLiteral("-"));
}

// The later steps: "name-date - time" when the user's name is found.
QString etapaNome(const Recordset& rs, const char* nome, const char* data, const char* h)
{
    const Valor& n = rs[QLatin1String(nome)];
    // Unlike etapaCodigo, only the name is tested here; the date and time go to LINHA_ETAPA as
    // they are, null or not. The two separators are also swapped between the helpers.
    if (n.ehNulo()) return {};
    return consulta::LINHA_ETAPA(n, rs[QLatin1String(data)], rs[QLatin1String(h)], QStringLiteral("-"),
                                 QStringLiteral(" - "));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The order

void KORVANTE_FRMCMER_SERVICO::MOSTRAR_OS_ARQUIVO_POSICAO()
{
    // The body is a lambda handed to trap, so each return below leaves the lambda, not the method
    // directly.
    trap("K-0395-00029", "MOSTRAR_OS_ARQUIVO_POSICAO", [this] {
        // This test stands before the clearing, so a call without an order number leaves the
        // screen exactly as it was.
        if (LBLOS->text().isEmpty()) return;
        // nothing of an order shown before stays
        for (Rotulo* r : camposOs_) r->clear();
        // Clearing a label removes its text but not its colour or visibility. A situation that is
        // neither DIVERGENTE nor OK sets no colour further down, so without this reset it would
        // keep the red or green of the previous order.
        LBLSITITEM->setBackColor(COR_FUNDO);
        LBLMOSTRARPNCORRETO->hide();
        LBLPNCORRETO->hide();

        const Recordset rs = manutencao::CARREGAR_OS_POSICAO(numeroOs());
        // By now the old order's fields are already blank, so a missing row leaves no stale data
        // behind the message. "VER" in G_VER is the mark of a refusal, the same one CONSISTE sets.
        if (rs.eof()) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"));
            G_VER = QStringLiteral("VER");
            return;
        }
        // Pairs each label with its column; a null column blanks its label. The loop must run
        // before the situation, strip and external-repair steps below, because they read
        // LBLSITITEM and LBLSPS back from the screen rather than from the recordset.
        const std::pair<Rotulo*, const char*> colunas[] = {
            {LBLOS, "NR_OS"},          {LBLRMR, "RMR"},           {LBLNFENTRADA, "NR_DF"},
            {LBLCODIGO, "CODIGO"},     {LBLPARTN, "PARTN"},       {LBLNOMEPRODUTO, "NOME_PRODUTO"},
            {LBLSETOR, "NOME_SETOR"},  {LBLCTRLINTERNO, "CTRL_INTERNO"}, {LBLSERIE, "SERIE_PECA"},
            {LBLCCSP, "CCSP"},         {LBLNOMECCSP, "NOME_CCSP"}, {LBLCS, "CS"},
            {LBLCONTASERVICO, "NOME_SERVICO"}, {LBLDM, "DM"},     {LBLSITITEM, "SIT_ITEM"},
            {LBLCLIENTE, "RAZAO_SOCIAL"}, {LBLFUNCIONARIO_RCBTO, "USUARIO"}, {LBLSPROD, "S_PROD"},
            {LBLSTATUS_PRODUTO, "SITPROD"}, {LBLSITOS, "SIT_OS"}, {LBLSTATUSOS, "SITOS"},
            {LBLSPS, "SPS"},           {LBLSTATUSMERIDANO, "STATUS"}, {LBLNRFENTRADA, "NRFE"},
            {LBLTIPO_CTRLEPF, "TIPO_CTRLEPF"}, {LBLPARTNUMBER, "PN_CLIENTE"}, {LBLSERIAL_CLIENTE, "SERIAL_CLIENTE"},
            {LBLPNCORRETO, "PN_DIVERGE"},
        };
        for (const auto& [r, c] : colunas) r->setText(texto(rs[QLatin1String(c)]));
        LBLDTNFENTRADA->setText(textoData(rs["DT_DF"]));
        LBLDATAENTRADA->setText(textoData(rs["DT_EM"]));
        LBLHORAENTRADA->setText(hora(rs["HR_EM"]));
        // A missing number or type shows as "0", not as blank. These are fallbacks that
        // MOSTRAR_DADOS_CTRLEPF may overwrite at the end of the load.
        LBLNR_CTRLEPF->setText(rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : rs["NR_CTRLEPF"].texto());
        LBLIDtCTRLEPF->setText(rs["IDtCTRLEPF"].ehNulo() ? QStringLiteral("0") : rs["IDtCTRLEPF"].texto());
        // 1 reads as SIM and any other non-null value, 0 or 2 alike, as NÃO; null writes nothing
        // here.
        if (!rs["CMZ"].ehNulo())
            LBLCOBRA->setText(rs["CMZ"].inteiro() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));

        // the item's situation
        const bool divergente = eh(LBLSITITEM, "DIVERGENTE");
        if (divergente) LBLSITITEM->setBackColor(COR_VERMELHO);
        else if (LBLSITITEM->text() == QLatin1String("OK")) LBLSITITEM->setBackColor(COR_VERDE_CLARO);
        // LBLPNCORRETO was filled from PN_DIVERGE whatever the situation, so its visibility is
        // what keeps that part number from appearing on an order that does not diverge.
        LBLMOSTRARPNCORRETO->setVisible(divergente);
        LBLPNCORRETO->setVisible(divergente);

        // days since the entry (an order without its date entered today)
        const QDate entrada = rs["DT_EM"].ehNulo() ? plataforma::regras::hoje() : rs["DT_EM"].data();
        // Calendar days: an entry on the 1st seen on the 11th of the same month gives 10, and one
        // entered today gives 0. The count is kept in the global as well as in the label.
        G_DIAS_DECORRIDOS = entrada.daysTo(plataforma::regras::hoje());
        LBLDIAS->setText(QString::number(G_DIAS_DECORRIDOS));

        if (!LBLSPS->text().isEmpty()) MOSTRAR_STATUS();
        // Runs last because it replaces the number and type written above when the order has an
        // external-repair record.
        MOSTRAR_DADOS_CTRLEPF();
    });
}

void KORVANTE_FRMCMER_SERVICO::MOSTRAR_DADOS_CTRLEPF()
{
    trap("K023024", "MOSTRAR_DADOS_CTRLEPF", [this] {
        const Recordset rs = manutencao::CARREGAR_CTRLEPF(numeroOs());
        // without a live record the number and type stay as the order's load left them
        for (Rotulo* r : camposCtrlepf_) r->clear();
        // LBLsREP is more than display: ATUALIZAR_STATUS_MERIDANO feeds it to the next-status
        // rule. It is emptied before the eof test so that an order without a record cannot carry
        // the previous order's value into a reversal.
        LBLsREP->clear();
        if (rs.eof()) return;

        LBLNR_CTRLEPF->setText(rs["NR_CTRLEPF"].texto());
        // The type's code and its description change together. If the code is null, both keep what
        // the order's load gave them, so they never come from two different sources.
        if (!rs["IDtCTRLEPF"].ehNulo()) {
            LBLIDtCTRLEPF->setText(rs["IDtCTRLEPF"].texto());
            LBLTIPO_CTRLEPF->setText(texto(rs["TIPO_CTRLEPF"]));
        }
        // These labels are addressed by name in a string, so the compiler does not notice a
        // renamed label or a typing slip here.
        const auto escrever = [this](const char* nome, const QString& valor) {
            definirLegenda(QString::fromLatin1(nome), valor);
        };
        // DT_EM and HR_EM are read from the external-repair recordset, not from the order's, which
        // has columns of the same names. The same goes for NR_DF and DT_DF in the remittance note
        // below.
        escrever("LBLFCDTHR_CTRLEPF", etapaCodigo(rs, "CUS", "DT_EM", "HR_EM", "NOME_CTRLEPF"));
        escrever("LBLCONTA_SERFOR", texto(rs["CONTA_SERFOR"]));
        escrever("LBLSTATUS_TERZ", texto(rs["STATUS"]));
        escrever("LBLNR_ENVIO", texto(rs["NR_ENVIO"]));
        escrever("LBLFCDTHR_CTRLEPF_ENVIO", etapaCodigo(rs, "CUS_ENVIO", "DT_ENVIO", "HR_ENVIO", "NOME_ENVIO"));
        escrever("LBLFORNECEDOR", texto(rs["FORNECEDOR"]));
        escrever("LBLNR_RMT", texto(rs["NR_RMT"]));
        escrever("LBLFCDTHR_CTRLEPF_REMESSA", etapaCodigo(rs, "CUS_RMT", "DT_RMT", "HR_RMT", "NOME_RMT"));
        escrever("LBLRMX_RMT", texto(rs["RMX"]));
        escrever("LBLNR_FISCAL_RMT", texto(rs["NR_FISCAL"]));
        escrever("LBLFCDTHR_RMXEMISSAO_REMESSA", etapaNome(rs, "NOME_RMX", "DT_RMX", "HR_RMX"));
        escrever("LBLFCDTHR_RMXEMBALAGEM_REMESSA", etapaNome(rs, "NOME_RPP", "DT_RPP", "HR_RPP"));
        escrever("LBLFCDTHR_RMXEMBALAEXP_REMESSA", etapaNome(rs, "NOME_EPP", "DT_EPP", "HR_EPP"));
        escrever("LBLNOTA_REMESSA", comData(rs["NR_DF"], rs["DT_DF"]));
        escrever("LBLFCDTHR_NOTAFISCALREMESSA", etapaNome(rs, "NOME_NFE", "DT_NFE", "HR_NFE"));
        escrever("LBLFCDTHR_REGISTRONF_REMESSA", etapaNome(rs, "NOME_RNF", "DT_RNF", "HR_RNF"));
        escrever("LBLFCDTHR_LIBERANF_REMESSA", etapaNome(rs, "NOME_LNF", "DT_LNF", "HR_LNF"));
        escrever("LBLNR_CTRLS_RMT", texto(rs["NR_CTRLS"]));
        escrever("LBLTIPO_CTRLS_RMT", texto(rs["TIPO_CTRLS"]));
        escrever("LBLFCDTHR_CTRLS_RMT", etapaNome(rs, "NOME_CTRLS", "DT_CTRLS", "HR_CTRLS"));
        escrever("LBLNR_ERM_RMT", texto(rs["NR_ERM"]));
        escrever("LBLFCDTHR_ERM_RMT", etapaNome(rs, "NOME_ERM", "DT_ERM", "HR_ERM"));
        // The exit date alone decides whether this line appears; a time without a date is not
        // shown.
        escrever("LBLDTSAIDA_RMT", rs["DT_FIN"].ehNulo()
                                        ? QString()
                                        : textoData(rs["DT_FIN"]) + QStringLiteral(" - ") + hora(rs["HR_FIN"]));
        LBLsREP->setText(texto(rs["sREP"]));
        escrever("LBLPOSICAO_REPARO", texto(rs["POSICAO_REPARO"]));
        escrever("LBLRMR_NFRMT", texto(rs["RMR"]));
        escrever("LBLNOTA_RETORNO", comData(rs["NR_NFR"], rs["DT_NFR"]));
    });
}

// ---------------------------------------------------------------------------------------------
// The check

void KORVANTE_FRMCMER_SERVICO::CONSISTE()
{
    trap("K-0395-00007", "CONSISTE", [this] {
        // G_VER carries the verdict to the caller: empty means passed, "VER" means refused.
        // Clearing it first keeps an earlier refusal, including one from
        // MOSTRAR_OS_ARQUIVO_POSICAO, from blocking this check.
        G_VER.clear();
        const auto falhar = [] { G_VER = QStringLiteral("VER"); };
        // LBLPROCESSO picks the check: SEL validates the typed number, CONCLUIR the reason for the
        // reversal. With any other text the method ends with G_VER empty, which counts as passed.
        if (eh(LBLPROCESSO, "SEL")) {
            if (TXTNUMERO->text().isEmpty()) {
                mensagem(QStringLiteral("POR FAVOR INFORME O NUMERO DA PRENOTA"));
                return falhar();
            }
            // the order is resolved afresh from the typed number at every Enter
            LBLOS->clear();
            const long long pse = processo();
            // Leaving here is not a refusal: G_VER stays empty and so does LBLOS, which makes
            // MOSTRAR_OS_ARQUIVO_POSICAO return without loading.
            if (!manutencao::RESOLVE_ORDEM(pse)) return;
            // The call works on a copy, so the number box keeps what the user typed.
            QString numero = TXTNUMERO->text();
            LBLOS->setText(QString::number(services::VALIDAR_OS_PROCESSO(pse, LBLMOSTRA->text(), numero)));
            // A validation result of 0 was written as the text "0", which is not empty, hence the
            // numeric test. Only these two processes look for an active restriction, and finding
            // one refuses the step.
            if ((pse == 9600 || pse == 9603) && numeroOs() > 0) {
                if (const auto restrita = manutencao::BUSCAR_RESTRICAO_ATIVA(numeroOs())) {
                    mensagem(QStringLiteral("EXISTE UMA RESTRIÇÃO ASSOCIADA A ESTA  ORDEM DE SERVIÇO OS>>") +
                                 QString::number(*restrita) +
                                 QStringLiteral("POR FAVOR ESTORNE PRIMEIRO A RESTRIÇÃO,PARA DEPOIS ESTORNAR O "
                                                "LANÇAMENTO TECNICO ,POR FAVOR VERIFICAR !"),
                             INFORMACAO, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA MERIDANO AO USUARIO"));
                    falhar();
                }
            }
            return;
        }
        // a reason without a code of its own is no reason
        if (eh(LBLPROCESSO, "CONCLUIR") &&
            !receiving::CONSISTIR_ESTORNO(*this, *CMBJUSTIFICATIVA,
                                          !LBLCES->text().isEmpty() && LBLCES->text() != QLatin1String("0"),
                                          *TXTJUSTIFICATIVA))
            falhar();
    });
}

void KORVANTE_FRMCMER_SERVICO::CMBJUSTIFICATIVA_Click()
{
    trap("K-0395-00006", "CMBJUSTIFICATIVA_Click", [this] {
        // ListIndex is negative when no list row is selected, and ItemData needs a real row. In
        // that case LBLCES keeps its earlier code.
        if (CMBJUSTIFICATIVA->Text().isEmpty() || CMBJUSTIFICATIVA->ListIndex() < 0) return;
        // The code behind the chosen reason is kept in LBLCES, where CONSISTE tests it and
        // GRAVAR_REG_ESTORNO later records it.
        LBLCES->setText(QString::number(CMBJUSTIFICATIVA->ItemData(CMBJUSTIFICATIVA->ListIndex())));
    });
}

void KORVANTE_FRMCMER_SERVICO::CMBJUSTIFICATIVA_KeyPress(int& KeyAscii)
{
    // Zeroing KeyAscii discards the keystroke, so typing cannot change the reason's text away from
    // the code held in LBLCES.
    trap("K-0395-00007", "CMBJUSTIFICATIVA_KeyPress", [&KeyAscii] { KeyAscii = 0; });
}

void KORVANTE_FRMCMER_SERVICO::CHKESTORNO_Click()
{
    trap("K-0395-00005", "CHKESTORNO_Click", [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

// ---------------------------------------------------------------------------------------------
// The reversal

void KORVANTE_FRMCMER_SERVICO::ATUALIZAR_STATUS_MERIDANO()
{
    trap("K-0395-00008", "ATUALIZAR_STATUS_MERIDANO", [this] {
        // every reversal starts from what it computes itself
        LBLSPS_NEW->clear();
        LBLSIT_ITEM_NEW->clear();
        // LBLSITOS, LBLSPROD and LBLCCSP are both input and output: read here, then overwritten
        // with the result. A second call on the same loaded order would therefore start from the
        // already advanced codes. The inputs go by position, so their order matters.
        const manutencao::ProximoEstado p = manutencao::ATUALIZAR_STATUS_MERIDANO(
            processo(), {LBLCCSP->text(), LBLCS->text(), LBLsREP->text(), LBLSITOS->text(), LBLSPROD->text()});
        LBLSPS_NEW->setText(p.SPS_NEW);
        LBLSITOS->setText(p.SITOS);
        LBLSPROD->setText(p.SPROD);
        LBLSIT_ITEM_NEW->setText(p.SIT_ITEM_NEW);
        LBLCCSP->setText(p.CCSP);
    });
}

void KORVANTE_FRMCMER_SERVICO::GRAVAR_REG_ESTORNO()
{
    trap("K-0395-00024", "GRAVAR_REG_ESTORNO", [this] {
        // every reversal of this screen names the order
        LBLCTRLEESTORNO->setText(QStringLiteral("OS"));
        LBLNRCTRLESTORNO->setText(LBLOS->text());
        // The row takes its reason code from LBLCES, so CONSISTE must have accepted the reason
        // first. The order number goes through chaveDeBusca, and the returned record number is
        // shown in LBLREGESTORNO.
        const long long registro = receiving::GRAVAR_SIS_REG_ESTORNO(
            LBLPSE->text(), LBLCTRLEESTORNO->text(), plataforma::regras::chaveDeBusca(LBLNRCTRLESTORNO->text()),
            LBLCES->text(), TXTJUSTIFICATIVA->text());
        LBLREGESTORNO->setText(QString::number(registro));
    });
}

namespace {

manutencao::ProximoEstado proximo(const KORVANTE_FRMCMER_SERVICO& t)
{
    // Reads the next codes back from the labels, so ATUALIZAR_STATUS_MERIDANO must have run before
    // any writer. The fields are filled by position from label texts, and a swapped pair would
    // still compile.
    return {t.LBLSPS_NEW->text(), t.LBLSITOS->text(), t.LBLSPROD->text(), t.LBLSIT_ITEM_NEW->text(), t.LBLCCSP->text()};
}

}  // namespace

void KORVANTE_FRMCMER_SERVICO::ESTORNAR_POSICAO_OS_STECNICO()
{
    trap("K-0395-00035", "ESTORNAR_POSICAO_OS_STECNICO",
         [this] { manutencao::ESTORNAR_POSICAO_OS_STECNICO(numeroOs(), proximo(*this)); });
}

void KORVANTE_FRMCMER_SERVICO::ESTORNAR_POSICAO_GARANTIA()
{
    trap("K-0395-00035", "ESTORNAR_POSICAO_GARANTIA",
         [this] { manutencao::ESTORNAR_POSICAO_GARANTIA(numeroOs(), proximo(*this)); });
}

void KORVANTE_FRMCMER_SERVICO::ESTORNAR_TERCERIZACAO()
{
    trap("K-0395-00034", "ESTORNAR_TERCERIZACAO", [this] { manutencao::ESTORNAR_TERCERIZACAO(numeroOs(), proximo(*this)); });
}

void KORVANTE_FRMCMER_SERVICO::ESTORNAR_ORCA_TECNICO()
{
    trap("K-0395-00036", "ESTORNAR_ORCA_TECNICO", [this] { manutencao::ESTORNAR_ORCA_TECNICO(numeroOs(), proximo(*this)); });
}

void KORVANTE_FRMCMER_SERVICO::BTESTORNAR_Click()
{
    trap("K-0395-00002", "BTESTORNAR_Click", [this] {
        // Must be set before CONSISTE, which otherwise would not check the reason.
        LBLPROCESSO->setText(QStringLiteral("CONCLUIR"));
        CONSISTE();
        // A refusal leaves before BTCANCELAR_Click, so the user's entries are not touched here and
        // can be corrected.
        if (G_VER == QLatin1String("VER")) return;
        const long long pse = processo();
        if (!manutencao::EH_ESTORNO(pse)) return;
        // The question repeats the number as typed, which is not necessarily the order number
        // resolved into LBLOS.
        const QString pergunta = manutencao::PERGUNTA_ESTORNO(pse) + TXTNUMERO->text() +
                                 QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO");
        if (mensagem(pergunta, SIM_NAO, QStringLiteral("ATENÇÃO")) == RESP_SIM) {
            // the re-check, the next codes, the log row and the writer: all of it or nothing
            db::UnidadeTrabalho unidade;
            // If this re-check fails, nothing is computed or written and commit is never reached.
            if (manutencao::CONFIRMAR_PASSO(pse, LBLMOSTRA->text(), numeroOs())) {
                // Comes first because the writers below take their codes from the labels it fills.
                ATUALIZAR_STATUS_MERIDANO();
                GRAVAR_REG_ESTORNO();
                // Exactly one writer runs per reversal. A process that EH_ESTORNO accepts but that
                // has no case here, such as a newly added one, falls to the technical-service
                // writer.
                switch (pse) {
                case 9603: ESTORNAR_ORCA_TECNICO(); break;
                case 9606: ESTORNAR_TERCERIZACAO(); break;
                case 9607: ESTORNAR_POSICAO_GARANTIA(); break;
                default: ESTORNAR_POSICAO_OS_STECNICO(); break;
                }
                // Reached only after the log row and the writer have both returned; an exception
                // in either skips it.
                unidade.commit();
            }
        }
        // Runs after a yes, a no or a failed re-check alike, once the unit of work has gone out of
        // scope.
        BTCANCELAR_Click();
    });
}

}  // namespace service
