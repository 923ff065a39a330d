/*
 * Writes a transfer (RME) to its header, item and position tables, and builds the messages that
 * report the result. PASSO_RME is the gate: it checks that the records still stand at the expected
 * status, then runs the writers it is handed within the same guarded step. The writers make no
 * such check themselves. For a new transfer the header goes first, since the item and position
 * rows carry the key it answers. For an existing one the writers change the status and complete
 * the live position instead of inserting.
 */
#include "registros_rme.h"

#include "comum.h"
#include "codigos.h"
#include "passos_rmr.h"
#include "status_rme.h"

#include "services/meridano.h"
#include "services/posicoes_protocolo.h"
#include "services/interno.h"
#include "services/status_fluxo.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/nova_linha.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

#include <QStringList>

#include <set>

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::NovaLinha;
using plataforma::regras::chaveDeBusca;
using plataforma::regras::inteiro;
using namespace comum;
using plataforma::texto::umDe;

namespace {

// A quantity typed or listed: the decimal number it reads as ("1" when the cell is empty).
Valor quantidade(const QString& texto)
{
    // Only an empty cell gets the default of 1; a text that does not read as a number becomes
    // Null.
    if (texto.isEmpty()) return 1;
    const auto n = plataforma::texto::lerNumero(texto);
    return n ? Valor(*n) : Valor();
}

}  // namespace

// The match is exact: any text other than "" and "Novo" counts as the number of an existing
// transfer.
bool RME_NOVA(const QString& RME)
{
    return RME.isEmpty() || RME == QLatin1String("Novo");
}

// Gives the kind of key an item is stored under together with its number. Process 97605 has its
// own rules: type 2 stores neither, type 6 is keyed by product, and material (14) takes its number
// from CODIGO instead of NR_CTRL. So a type 14 item with CODIGO 310 and NR_CTRL 88 gives IDPROD
// 310 under 97605, but IDPROD 88 under any other process.
ControleItemRme CONTROLE_ITEM_RME(const QString& PRC, const QString& IDtRME, const ItemRme& item)
{
    const bool material = plataforma::regras::inteiro(IDtRME) == 14;
    const Valor nrCtrl = item.NR_CTRL.isEmpty() ? Valor() : plataforma::regras::chaveDeBusca(item.NR_CTRL);
    if (PRC == QLatin1String("97605")) {
        if (IDtRME == QLatin1String("6")) return {"IDPROD", nrCtrl};
        if (IDtRME == QLatin1String("2")) return {Valor(), Valor()};
        if (material)
            return {"IDPROD", item.CODIGO.isEmpty() ? Valor() : plataforma::regras::chaveDeBusca(item.CODIGO)};
        return {"OS", nrCtrl};
    }
    return {material ? "IDPROD" : "OS", nrCtrl};
}

// A kind the item already carries wins; the rule of CONTROLE_ITEM_RME only fills an empty one.
QString CTRL_ITEM_RME(const QString& PRC, const QString& IDtRME, const ItemRme& item)
{
    return item.CTRL.isEmpty() ? CONTROLE_ITEM_RME(PRC, IDtRME, item).CTRL.texto() : item.CTRL;
}

// Answers the transfer's number in both cases: the inserted row's key, or the number given. An
// existing header has nothing but its status changed, and 0 means that RME is neither new nor a
// number.
long long GRAVAR_DEREC_RME(const TransferenciaRme& t)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    if (!RME_NOVA(t.RME)) {
        const auto rme = plataforma::regras::inteiro(t.RME);
        if (!rme) return 0;
        // Without a new status the header stays as it is, yet its number is still answered, so the
        // result does not tell whether the status moved.
        if (const auto sps = plataforma::regras::inteiro(t.SPS_NEW))
            services::ATUALIZAR_STATUS_REGISTRO(QStringLiteral("derec_rme"), QStringLiteral("RME"), *rme, *sps);
        return *rme;
    }
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    NovaLinha cabecalho(QStringLiteral("DEREC_RME"));
    cabecalho["IDtRME"] = plataforma::regras::chaveDeBusca(t.IDtRME);
    cabecalho["IDtPSS"] = plataforma::regras::chaveDeBusca(t.IDtPSS);
    cabecalho["IDtENVIO"] = plataforma::regras::chaveDeBusca(t.IDtENVIO);
    cabecalho["IDtENTREGA"] = plataforma::regras::chaveDeBusca(t.IDtENTREGA);
    const auto qtde = plataforma::texto::lerNumero(t.QTDE);
    cabecalho["QTDE"] = qtde ? Valor(*qtde) : Valor();
    cabecalho["OBSERVACAO"] = textoOuNulo(t.OBS_ENVIO);
    cabecalho["CUS"] = usuario();
    cabecalho["DT_EM"] = momento.data;
    cabecalho["HR_EM"] = momento.hora;
    cabecalho["SPS"] = plataforma::regras::chaveDeBusca(t.SPS_NEW);
    cabecalho["SIT_REG"] = "E";
    return cabecalho.gravar(G_CONEXAO);
}

// Answers how many items were inserted: 0 for an existing transfer, whose item list is not read
// here, and also for a new one with an empty list.
long long GRAVAR_DEREC_RME_RELDADOS(const TransferenciaRme& t, long long RME, bool nova)
{
    if (!nova) {
        // the live items go with their header: a cancelled one keeps its own status
        if (const auto sps = plataforma::regras::inteiro(t.SPS_NEW))
            services::posicoes_protocolo::MUDAR_STATUS_ITENS_RME(RME, *sps);
        return 0;
    }
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    long long contador = 0;
    for (const ItemRme& i : t.itens) {
        // The key is worked out afresh from the process and type; a CTRL carried by the item is
        // not used here, unlike in CTRL_ITEM_RME.
        const ControleItemRme controle = CONTROLE_ITEM_RME(t.PRC, t.IDtRME, i);
        NovaLinha item(QStringLiteral("DEREC_RME_RELDADOS"));
        item["RME"] = RME;
        // Items are numbered from 1 in list order, so three items get 1, 2 and 3, and the counter
        // ends as the answer, 3.
        item["ITEM"] = ++contador;
        item["NR_DF"] = Valor();
        item["CTRL"] = controle.CTRL;
        item["NR_CTRL"] = controle.NR_CTRL;
        item["QTDE"] = quantidade(i.QTDE);
        item["CODPROD"] = i.CODPROD.isEmpty() ? Valor() : plataforma::regras::chaveDeBusca(i.CODPROD);
        item["PN_CLIENTE"] = textoOuNulo(i.PN_CLIENTE);
        item["CTRL_INTERNO"] = textoOuNulo(i.CTRLI);
        item["SERIE_PECA"] = textoOuNulo(i.SERIE);
        item["QTD_VOL"] = Valor();
        item["SIT_ITEM"] = Valor();
        item["SPS"] = plataforma::regras::chaveDeBusca(t.SPS_NEW);
        item["SIT_REG"] = "E";
        item.gravar(G_CONEXAO);
    }
    return contador;
}

// Inserts the position of a new transfer; otherwise completes the live one with the columns that
// belong to the process and option.
void GRAVAR_DEREC_RME_POSICAO(const TransferenciaRme& t, long long RME, bool nova)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    bool inserir = nova;
    // Under these two options an existing transfer may have no live position yet; one is then
    // inserted, as there would be no row to update.
    if (!inserir && umDe(t.PSE, {"5951", "5953"})) {
        // The lookup takes its statement from the shared G_SQL, so the text has to be set right
        // before the call.
        G_SQL = QStringLiteral("SELECT 1 FROM DEREC_RME_POSICAO WHERE RME = ? AND SIT_REG = 'E' LIMIT 1");
        inserir = !services::interno::existe({RME});
    }
    const Valor sps = plataforma::regras::chaveDeBusca(t.SPS_NEW);
    if (inserir) {
        NovaLinha posicao(QStringLiteral("DEREC_RME_POSICAO"));
        posicao["RME"] = RME;
        posicao["IDtENTREGA"] = plataforma::regras::chaveDeBusca(t.IDtENTREGA);
        posicao["IDtENVIO"] = plataforma::regras::chaveDeBusca(t.IDtENVIO);
        posicao["dPSS"] = plataforma::regras::chaveDeBusca(t.dPSS);
        posicao["cDepto"] = plataforma::regras::chaveDeBusca(t.cDepto);
        posicao["cSetor"] = plataforma::regras::chaveDeBusca(t.cSetor);
        posicao["CF_EVP"] = usuario();
        posicao["DT_EVP"] = momento.data;
        posicao["HR_EVP"] = momento.hora;
        posicao["OBS_EVP"] = textoOuNulo(t.OBS_ENVIO);
        posicao["SPS"] = sps;
        posicao["SIT_REG"] = "E";
        posicao.gravar(G_CONEXAO);
        return;
    }

    // the step completed; a value not given leaves its column as it is
    QStringList colunas;
    // The two lists grow together, the nth "?" taking the nth value. Adding a column other than
    // through definir would shift every value after it.
    Parametros valores;
    const auto definir = [&](const QString& coluna, const Valor& valor) {
        colunas << coluna + QStringLiteral(" = ?");
        valores.push_back(valor);
    };
    // An empty text is skipped, so a step cannot clear a value stored earlier.
    const auto seDado = [&](const QString& coluna, const QString& texto) {
        if (!texto.isEmpty()) definir(coluna, texto);
    };
    // the stamp of a step: its date and time always, its user when there is one
    const auto carimbar = [&](const char* passo) {
        // The suffix picks the columns: "LDP" gives DT_LDP, HR_LDP and CF_LDP.
        const QString p = QLatin1String(passo);
        definir(QStringLiteral("DT_") + p, momento.data);
        definir(QStringLiteral("HR_") + p, momento.hora);
        if (!usuario().ehNulo()) definir(QStringLiteral("CF_") + p, usuario());
    };
    // the refusal: its reason, who refused and when, and its remark
    const auto recusa = [&] {
        seDado(QStringLiteral("sRNCP"), t.sRNCP);
        carimbar("RNCP");
        seDado(QStringLiteral("OBS_RNCP"), t.OBS_RNCP);
    };
    const QString& prc = t.PRC;
    const QString& pse = t.PSE;
    // Tested ahead of the process branches, because a step caught here must not also run the
    // branch of its own process, which could stamp the refusal columns again.
    if (RECEBE_RECUSADO_RME(prc, pse)) {
        // every department's receipt of a transfer refused back to it records when, the position
        // it gave and its remark (this step has no user column), as production control's does;
        // the refusal's own stamp and remark stay as the refusal wrote them
        definir(QStringLiteral("DT_LNCP"), momento.data);
        definir(QStringLiteral("HR_LNCP"), momento.hora);
        seDado(QStringLiteral("SIT_LNCP"), t.SIT_LNCP);
        seDado(QStringLiteral("OBS_LNCP"), t.OBS_LNCP);
    } else if (prc == QLatin1String("97601")) {
        if (pse == QLatin1String("206")) {
            // The LDP stamp is written whatever the position, so a refusal ("2") here carries both
            // the LDP and the RNCP stamps. In the branch of 97603 to 97607 a refusal gets the RNCP
            // stamp alone.
            carimbar("LDP");
            seDado(QStringLiteral("SIT_LDP"), t.SIT_LDP);
            seDado(QStringLiteral("OBS_LDP"), t.OBS_LDP);
            if (t.SIT_LDP == QLatin1String("2")) recusa();
        }
    } else if (prc == QLatin1String("97602")) {
        const auto numero = plataforma::regras::inteiro(pse);
        // packing's receipt (EB01) records who received the transfer, when, and the position
        // given, or its refusal; its forward (EB02) and its volumes (EB03) stamp the passage's
        // release
        if (pse == PSE_EMBALAGEM_RECEBER.texto()) {
            // The position is stored whenever it is given, but only "1" and "2" bring a stamp with
            // them.
            seDado(QStringLiteral("SIT_RPP"), t.SIT_RPP);
            if (t.SIT_RPP == QLatin1String("1")) {
                carimbar("RPP");
                seDado(QStringLiteral("OBS_RPP"), t.OBS_RPP);
            } else if (t.SIT_RPP == QLatin1String("2")) {
                recusa();
            }
        } else if (pse == PSE_EMBALAGEM_LIBERAR_EXPEDICAO.texto() || pse == PSE_EMBALAGEM_INFORMAR_VOLUMES.texto()) {
            carimbar("EPP");
            seDado(QStringLiteral("OBS_EPP"), t.OBS_EPP);
        } else if (numero == 217) {
            seDado(QStringLiteral("SIT_LNCP"), t.SIT_LNCP);
            carimbar("RNCP");
            seDado(QStringLiteral("OBS_RNCP"), t.OBS_RNCP);
        }
    } else if (umDe(prc, {"97603", "97604", "97605", "97606", "97607"})) {
        seDado(QStringLiteral("SIT_LDP"), t.SIT_LDP);
        if (t.SIT_LDP == QLatin1String("1")) {
            carimbar("LDP");
            seDado(QStringLiteral("OBS_LDP"), t.OBS_LDP);
        } else if (t.SIT_LDP == QLatin1String("2")) {
            recusa();
        }
    }
    // Applies to every branch, so a step that matched none of them still moves the status. A Null
    // status leaves the column alone, while the insert above stores it as Null.
    if (!sps.ehNulo()) definir(QStringLiteral("SPS"), sps);
    // the transfer's live position: a closed one stays as it was
    services::posicoes_protocolo::ALTERAR_POSICAO_RME(RME, {colunas, valores});
}

// Checks that each unit of a new transfer still stands at one of the statuses its origin allows.
// An origin without a table or without statuses asks for no check.
void EXIGIR_UNIDADES_RME(const TransferenciaRme& t)
{
    if (t.ORIGEM.TABELA.isEmpty() || t.ORIGEM.SPS.empty()) return;
    // The set drops repeats and sorts: NR_CTRL 12, 7, 12 is checked as 7, then 12. An item whose
    // NR_CTRL is not a number adds no key.
    std::set<long long> chaves;
    for (const ItemRme& i : t.itens)
        if (const auto chave = plataforma::regras::inteiro(i.NR_CTRL)) chaves.insert(*chave);
    const std::vector<plataforma::Valor> statuses(t.ORIGEM.SPS.begin(), t.ORIGEM.SPS.end());
    for (long long chave : chaves)
        // the unit's live row: a closed one of an earlier trip stays as it closed
        core::EXIGIR_STATUS_ENTRE_DO_VIVO(t.ORIGEM.TABELA, t.ORIGEM.CHAVE, chave, QStringLiteral("SPS"), statuses);
}

// A new transfer has no row of its own to compare, so its units are checked; an existing one is
// checked by its header, against the status in t.SPS. The check has to come before the writers,
// because they change the very column it compares.
bool PASSO_RME(const TransferenciaRme& t, const std::function<void()>& escritores)
{
    return core::PASSO_GUARDADO([&] {
        if (RME_NOVA(t.RME)) EXIGIR_UNIDADES_RME(t);
        else
            core::EXIGIR_STATUS(QStringLiteral("DEREC_RME"), QStringLiteral("RME"),
                                plataforma::regras::chaveDeBusca(t.RME), QStringLiteral("SPS"), textoOuNulo(t.SPS));
        escritores();
    });
}

// With no status given, the text ends in "SEM ALTERAÇÃO": "RME NR >>>> 41 RECUSADO COM SUCESSO -
// STATUS >> SEM ALTERAÇÃO".
QString MSG_RECUSA_RME(long long RME, std::optional<long long> SPS)
{
    return QStringLiteral("RME NR >>>> ") + QString::number(RME) + QStringLiteral(" RECUSADO COM SUCESSO - STATUS >> ") +
           STATUS_COM_TEXTO(SPS);
}

// `nova` only chooses the wording, GRAVADO for a transfer just inserted and LIBERADO for a step on
// an existing one; a refusal has its own message in MSG_RECUSA_RME.
QString MSG_PASSO_RME(long long RME, bool nova, std::optional<long long> SPS)
{
    return QStringLiteral("RME NR >>>> ") + QString::number(RME) +
           (nova ? QStringLiteral(" GRAVADO COM SUCESSO") : QStringLiteral(" LIBERADO COM SUCESSO")) +
           QStringLiteral(" - STATUS >> ") + STATUS_COM_TEXTO(SPS);
}

}  // namespace receiving
