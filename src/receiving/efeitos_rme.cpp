#include "efeitos_rme.h"

#include "comum.h"
#include "listas_rme.h"

#include "services/disponibilidade_os.h"
#include "services/fluxo_trabalho.h"
#include "services/meridano.h"
#include "services/posicoes_protocolo.h"
#include "services/posicao_os.h"
#include "services/interno.h"
#include "services/reparo_externo.h"
#include "services/status_fluxo.h"
#include "services/controle_qualidade.h"
#include "passos_rmr.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::inteiro;
using plataforma::texto::umDe;

namespace {

bool ordem(const EfeitosRme& e, const ItemRme& item)
{
    return CTRL_ITEM_RME(e.PRC, e.IDtRME, item) == QLatin1String("OS");
}

// The order of an item that is a service order; nothing otherwise.
std::optional<long long> ordemDoItem(const EfeitosRme& e, const ItemRme& item)
{
    return ordem(e, item) ? plataforma::regras::inteiro(item.NR_CTRL) : std::nullopt;
}


// The two fiscal writers: the table, the rows a key selects, and under quality control the
// processes that take a key and the column they take it from.
struct AlvoFiscal {
    const char* tabela;
    bool soVivos;  // only live rows
    std::initializer_list<const char*> tomamChave;
    QString ItemRme::*coluna;
};

void gravarFiscal(const EfeitosRme& e, TrabalhoRme& trabalho, const AlvoFiscal& alvo)
{
    const auto sps = plataforma::regras::inteiro(e.SPS_NEW);
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    const auto gravar = [&](long long chave, bool soVivos) {
        if (!sps || chave == 0) return;
        G_SQL = QStringLiteral("UPDATE %1 SET SPS = ? WHERE IDPROD = ?%2")
                    .arg(QLatin1String(alvo.tabela), soVivos ? QStringLiteral(" AND SIT_REG = 'E'") : QString());
        G_CONEXAO.executar(G_SQL, {*sps, chave});
    };
    if (e.PRC == QLatin1String("97605")) {
        const bool tomaChave = umDe(e.PSE, alvo.tomamChave);
        for (const ItemRme& item : e.itens) {
            // an order's number is never a stock key
            const bool numeroDeOrdem = alvo.coluna == &ItemRme::NR_CTRL && ordem(e, item);
            if (tomaChave && !numeroDeOrdem) trabalho.IDPROD = item.*alvo.coluna;
            if (const auto chave = plataforma::regras::inteiro(trabalho.IDPROD)) gravar(*chave, alvo.soVivos);
        }
        return;
    }
    for (const ItemRme& item : e.itens) {
        std::optional<long long> chave;
        if (e.IDtRME == QLatin1String("7")) {
            // the rows are service orders: the stock item the order used
            const auto os = ordemDoItem(e, item);
            if (!os) continue;
            trabalho.OS = item.NR_CTRL;
            G_SQL = QStringLiteral("SELECT IDPROD FROM FISCAL_LFRELESTQVDA_OS WHERE NR_OS = ? ORDER BY IDPROD LIMIT 1");
            const Recordset rs = G_CONEXAO.consultar(G_SQL, {*os});
            chave = rs.eof() ? 0 : rs["IDPROD"].inteiro();
        } else if (!ordem(e, item)) {
            chave = plataforma::regras::inteiro(item.NR_CTRL);
        }
        if (chave) gravar(*chave, alvo.soVivos);
    }
}

}  // namespace

void GRAVAR_OS_ARQUIVO_POSICAO(const EfeitosRme& e, TrabalhoRme& trabalho)
{
    const auto sps = plataforma::regras::inteiro(e.SPS_NEW);
    for (const ItemRme& item : e.itens) {
        const auto os = ordemDoItem(e, item);
        if (!os) continue;
        trabalho.OS = item.NR_CTRL;
        if (!sps) continue;
        // a unit of the send for outsourcing waits for the dispatch of its record's kind (an RMA
        // to the supplier for the RMA dispatch)
        const bool ctrlepf = e.IDtRME == QLatin1String("25");
        const long long status = ctrlepf ? services::STATUS_RECEBIDO_PARA_ENVIO(*os, *sps) : *sps;
        services::posicao_os::MUDAR_STATUS(*os, status);
        // the unit's live external-repair record: a record of an earlier trip stays as it closed
        if (ctrlepf) services::ATUALIZAR_STATUS_CTRLEPF_VIVO(*os, status);
        // its live availability row goes with it, and off a transfer that stops here
        services::Atribuicoes a;
        a.add("SPS", status);
        if (e.transferenciaParada && e.RME != 0) a.literal(QStringLiteral("RME = IF(RME = ?, 0, RME)"), e.RME);
        services::disponibilidade_os::ALTERAR(*os, a);
    }
}

bool RME_PARADA(std::optional<long long> SPS)
{
    return !SPS || !PASSO_QUE_LISTA_RME(*SPS);
}

void GRAVAR_OS_DISPONIVEL(const EfeitosRme& e, const QString& POSICAO, TrabalhoRme& trabalho)
{
    // the expedition's receipt, and its receipt of a transfer refused back to it
    const bool expedicao = e.PRC == QLatin1String("97603") && umDe(e.PSE, {"217", "220"});
    QString sre, sexp;
    if (e.PSE == QLatin1String("214")) {
        sexp = QStringLiteral("R");
    } else if (e.PSE == QLatin1String("212") && POSICAO == QLatin1String("OK-LIBERADO")) {
        sre = QStringLiteral("F");
        sexp = QStringLiteral("E");
    } else if (e.PSE == QLatin1String("213") && POSICAO == QLatin1String("OK-LIBERAR")) {
        sre = QStringLiteral("F");
        sexp = QStringLiteral("F");
    } else if (expedicao) {
        // received at the expedition: the shipment billing may ship it
        sre = QStringLiteral("S");
        sexp = QStringLiteral("E");
    }
    // the expedition releases for shipping a unit no earlier step released (production control's
    // send to the expedition of an internal order to return, or of a non-conforming unit): its
    // availability is written from its own rows, as released
    if (expedicao)
        for (const ItemRme& item : e.itens)
            if (const auto os = ordemDoItem(e, item))
                if (const auto d = services::DISPONIVEL_DA_ORDEM(*os)) services::GRAVAR_OS_DISPONIVEL(*d);
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const ItemRme& item : e.itens) {
        const auto os = ordemDoItem(e, item);
        if (!os) continue;
        trabalho.OS = item.NR_CTRL;
        if (sexp.isEmpty()) continue;
        services::Atribuicoes a;
        if (!sre.isEmpty()) a.add("SRE", sre);
        a.add("SEXP", sexp);
        services::disponibilidade_os::ALTERAR(*os, a);
    }
}

void GRAVAR_FISCAL_LFRELESTQVDA(const EfeitosRme& e, TrabalhoRme& trabalho)
{
    gravarFiscal(e, trabalho, {"FISCAL_LFRELESTQVDA", false, {"5950", "5952", "5954"}, &ItemRme::NR_CTRL});
}

void ATUALIZAR_FISCAL_LFRELESTQVDA_OS(const EfeitosRme& e, TrabalhoRme& trabalho)
{
    gravarFiscal(e, trabalho, {"FISCAL_LFRELESTQVDA_OS", true, {"5950", "5952", "5955"}, &ItemRme::CODIGO});
}

void VOLTAR_ITENS_RME(const VoltaItensRme& v)
{
    TrabalhoRme trabalho;
    std::vector<ItemRme> ordens, produtos;
    for (const ItemRme& i : v.itens) (i.CTRL == QLatin1String("IDPROD") ? produtos : ordens).push_back(i);
    const auto texto = [](std::optional<long long> sps) { return sps ? QString::number(*sps) : QString(); };
    // a unit's availability row follows it, and leaves a transfer that stops here
    GRAVAR_OS_ARQUIVO_POSICAO(
        {QString(), QString(), v.IDtRME, texto(v.unidades), ordens, v.RME, RME_PARADA(v.transferencia)}, trabalho);
    GRAVAR_FISCAL_LFRELESTQVDA({QString(), QString(), v.IDtRME, texto(v.estoque), produtos}, trabalho);
    if (v.transferencia) services::fluxo_trabalho::MUDAR_STATUS_RME(v.RME, *v.transferencia);
    if (!v.inspecao) return;
    for (const ItemRme& i : produtos)
        if (const auto idprod = plataforma::regras::inteiro(i.NR_CTRL)) services::ATUALIZAR_STATUS_ITEM_CTRLQ(*idprod, *v.inspecao);
}

QString MSG_ITENS_RME(const VoltaItensRme& v)
{
    QString texto;
    for (const ItemRme& i : v.itens) {
        const bool produto = i.CTRL == QLatin1String("IDPROD");
        const std::optional<long long> sps = produto ? v.estoque : v.unidades;
        if (!sps || i.NR_CTRL.isEmpty()) continue;
        texto += (produto ? QStringLiteral(" - IDPROD ") : QStringLiteral(" - OS ")) + i.NR_CTRL + QStringLiteral(" >> ") +
                 STATUS_COM_TEXTO(sps);
    }
    return texto;
}

QString ATUALIZAR_NAOCONFORME(long long RME, const QString& IDtRME)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    QString tipo = IDtRME;
    G_SQL = QStringLiteral("SELECT IDtRME FROM DEREC_RME WHERE RME = ? ORDER BY (SIT_REG = 'E') DESC LIMIT 1");
    const Recordset cabecalho = G_CONEXAO.consultar(G_SQL, {RME});
    if (!cabecalho.eof()) tipo = cabecalho["IDtRME"].texto();
    if (plataforma::regras::inteiro(tipo) == 1) {
        G_SQL = QStringLiteral(
            "SELECT NR_CTRL FROM DEREC_RME_RELDADOS WHERE RME = ? AND CTRL = 'OS' AND SIT_REG = 'E' ORDER BY ITEM");
        for (Recordset itens = G_CONEXAO.consultar(G_SQL, {RME}); !itens.eof(); itens.moveNext()) {
            const Valor os = itens["NR_CTRL"];
            if (os.ehNulo()) continue;
            G_SQL = QStringLiteral("UPDATE OS SET SPS = 360 WHERE NR_OS = ?");
            G_CONEXAO.executar(G_SQL, {os});
            services::posicao_os::MUDAR_STATUS(os, 360);
            G_SQL = QStringLiteral("UPDATE OS_ARQUIVO_SERVICO SET SPS = 360 WHERE NR_OS = ? AND SIT_REG = 'E' LIMIT 1");
            G_CONEXAO.executar(G_SQL, {os});
            services::Atribuicoes a;
            for (const char* c : {"SPS = 360", "SRE = 'S'", "RME = 0"}) a.literal(QLatin1String(c));
            services::disponibilidade_os::ALTERAR(os, a);
        }
    }
    unidade.commit();
    return tipo;
}

QString ABORTAR_RME(long long RME, const QString& IDtRME)
{
    plataforma::db::UnidadeTrabalho unidade;
    const QString tipo = ATUALIZAR_NAOCONFORME(RME, IDtRME);
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the live rows: an item cancelled before stays as it was
    G_SQL = QStringLiteral("DELETE FROM DEREC_RME WHERE RME = ? AND SIT_REG = 'E'");
    G_CONEXAO.executar(G_SQL, {RME});
    services::posicoes_protocolo::EXCLUIR_ITENS_RME(RME);
    unidade.commit();
    return tipo;
}

}  // namespace receiving
