/*
 * Turns the texts and codes held by the report centre's controls into decisions: the mode, the
 * procedures a search runs, the printout, the reason a print is refused, the export's name and the
 * grouping keys. Most functions are plain lookups that return a value and touch nothing else;
 * IDENTIFICAR_RELATORIO alone writes, into the state its caller hands it. The analytic key it
 * builds is the text ROTA_IMPRESSAO compares for a warranty print, so the key has to be rebuilt
 * from the current filters before the print route is asked for.
 */
#include "relatorio_centro.h"
#include "codigos.h"

namespace reports {

namespace {

// The opener's text is the lookup key, so it has to stay unique here: a second row with the same
// text would never be reached. Procedure codes may repeat, as "CSTA CHAMADO" and "CONSULTAR
// SERVICO" show by opening the same mode.
constexpr ModoRelatorio MODOS[] = {
    {"RELATORIO SERVICO", PRC_RELATORIO_SERVICO.valor(), "Relatorio de Serviço", "RELATORIOS DE SERVIÇO"},
    {"RELATORIO PECA SERVICO", 90410, "Relatorio de Pecas usadas no Serviço", "RELATORIO DE PEÇAS DO SERVIÇO"},
    {"RELATORIO TECNICO", PRC_RELATORIO_TECNICO.valor(), "Relatorio Técnico", "RELATORIO TÉCNICO"},
    {"RELATORIO DO TECNICO", 90415, "Relatorio do Técnico", "RELATORIO DO TÉCNICO"},
    {"CSTA CHAMADO", PRC_CONSULTA_SERVICO.valor(), "Consultar Serviço", "CONSULTA DE SERVIÇO"},
    {"CONSULTAR SERVICO", PRC_CONSULTA_SERVICO.valor(), "Consultar Serviço", "CONSULTA DE SERVIÇO"},
    {"CSTA TECNICO", 90310, "Consultar Técnica", "CONSULTA TÉCNICA"},
    {"CSTA DO TECNICO", 90320, "Consultar do Técnico", "CONSULTA DO TÉCNICO"},
    {"ESTATISTICA", 90501, "Estatística de Serviço", "ESTATISTICA DE SERVIÇO"},
};

}  // namespace

std::optional<ModoRelatorio> MODO_RELATORIO(const QString& texto)
{
    // No trimming and no case folding: "Estatistica" or "ESTATISTICA " finds no row. The row is
    // returned by copy, but its pointers lead to string literals, so they stay valid for the whole
    // run.
    for (const ModoRelatorio& m : MODOS)
        if (texto == QString::fromUtf8(m.texto)) return m;
    return std::nullopt;
}

GrupoProcedimento GRUPO_PROCEDIMENTO(const QString& prc)
{
    // These two codes are compared as raw text, while the named ones below are parsed first. A
    // code that no test recognises, such as "90415", drops through to Outro.
    for (const char* c : {"90430", "90410"})
        if (prc == QLatin1String(c)) return GrupoProcedimento::Relatorio;
    if (plataforma::Procedimento::lido(prc) == PRC_RELATORIO_TECNICO ||
        plataforma::Procedimento::lido(prc) == PRC_RELATORIO_SERVICO)
        return GrupoProcedimento::Relatorio;
    if (plataforma::Procedimento::lido(prc) == PRC_CONSULTA_SERVICO || prc == QLatin1String("90501"))
        return GrupoProcedimento::Consulta;
    return GrupoProcedimento::Outro;
}

RotaPesquisa ROTA_PESQUISA(const QString& prc, const QString& pse, const QString& crel, const QString& opcao)
{
    auto e = [](const QString& a, const char* b) { return a == QString::fromUtf8(b); };
    // The defaults carry meaning: rota({}) is a search that runs nothing, shows no message and
    // still hides the search button.
    auto rota = [](QStringList procs, bool mensagem = false, bool ocultar = true) {
        return RotaPesquisa{std::move(procs), mensagem, ocultar};
    };
    // Closes the lists of reports "76" to "79": their first two procedures come before it, and the
    // list's order is the order of running.
    const QString servico = QStringLiteral("CARREGAR_GRIDRELATORIO_SERVIÇO");
    // The procedure code is tested first and the process only inside its branch. Every such branch
    // ends in a return, so a process known to one mode is never looked up under another.
    if (plataforma::Procedimento::lido(prc) == PRC_RELATORIO_SERVICO) {
        if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PRODUCAO) {
            const std::pair<const char*, QStringList> relatorios[] = {
                {"75", {"RELATORIO_PRODUCAOMENSAL"}},
                {"76", {"GERAR_RELATORIO_ENTROUMES", "GRAVAR_RELATORIO_SERV_ENTROUMES", servico}},
                {"77", {"GERAR_RELATORIO_06", "GRAVAR_RELATORIO_SERV_SAIUMES", servico}},
                {"78", {"GERAR_RELATORIO_07", "GRAVAR_RELATORIO_SERV_PREVISAO", servico}},
                {"79", {"GERAR_RELATORIO_08", "GRAVAR_RELATORIO_SERV_PENDTE", servico}}};
            // The report code must match exactly: "77" yields GERAR_RELATORIO_06,
            // GRAVAR_RELATORIO_SERV_SAIUMES and the grid, in that order. A code outside the table
            // yields an empty list, not an error.
            for (const auto& [codigo, procs] : relatorios)
                if (e(crel, codigo)) return rota(procs);
            return rota({});
        }
        // The message flag stands outside the choice of option, so the message is shown whether or
        // not the option has a procedure to run.
        if (plataforma::Processo::lido(pse) == PSE_CUSTO_REPARO)
            return rota(e(opcao, "B01-CUSTO MEDIO POR PARTNUMBER") ? QStringList{"GERAR_RELATORIO_CONSUMO_TOTAL_PECA"}
                                                                   : QStringList{},
                        true);
        if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PENDENCIA)
            return rota({"CARREGAR_RELATORIO_PDCIASERVICO"});
        if (plataforma::Processo::lido(pse) == PSE_QTDE_REPARO)
            return rota(e(crel, "371") ? QStringList{"RELATORIO_PRODUCAOMENSAL"} : QStringList{});
        if (plataforma::Processo::lido(pse) == PSE_CONSUMO_PECAS) {
            if (e(crel, "11")) return rota({"GERAR_RELATORIO_CONSUMO_GERAL_PECA"}, true);
            if (e(crel, "88")) return rota({"GERAR_RELATORIO_CONSUMO_TOTAL_PECA"}, true);
            return rota({}, true);
        }
        if (e(pse, "7255"))
            return rota(
                e(opcao, "F01-VALOR DE SERVIÇO A FATURAR") ? QStringList{"GERAR_RELATORIO_FINANCEIRO"} : QStringList{},
                true);
        if (plataforma::Processo::lido(pse) == PSE_GARANTIA_SERVICO) return rota({"CARREGAR_GRIDGARANTIA_SERVICO"});
        if (e(pse, "7257") || e(pse, "7259")) return rota({}, true);
        // Within this mode only this process leaves the search button visible, through the third
        // argument.
        if (e(pse, "7258")) return rota({}, true, false);
        if (e(pse, "7260"))
            return rota(e(opcao, "G04-RELATORIO DEFEITO - ENTRADA") ? QStringList{"RELATORIO_DEFEITO"} : QStringList{},
                        true);
        return rota({});
    }
    if (plataforma::Procedimento::lido(prc) == PRC_CONSULTA_SERVICO)
        return rota(plataforma::Processo::lido(pse) == PSE_PENDENCIA_SERVICO
                        ? QStringList{"CARREGAR_GRIDPDCIA_SERVICO_1"}
                        : QStringList{});
    if (plataforma::Procedimento::lido(prc) == PRC_RELATORIO_TECNICO)
        return rota(plataforma::Processo::lido(pse) == PSE_PRODUCAO_TECNICO ? QStringList{"CARREGAR_GRIDFICHATECNICA"}
                                                                            : QStringList{});
    // the statistics have no search of their own yet: the search says so rather than nothing
    if (e(prc, "90501")) return rota({}, true, false);
    return rota({});
}

QString ROTA_IMPRESSAO(const QString& prc, const QString& pse, const QString& crel, const QString& variante,
                       bool sintetico, const QString& chave)
{
    // These two modes settle the printout by themselves, whatever the process. Past them the
    // procedure code is not consulted again and the process decides.
    if (plataforma::Procedimento::lido(prc) == PRC_RELATORIO_TECNICO) return QStringLiteral("DOC_IMPR_50");
    if (plataforma::Procedimento::lido(prc) == PRC_CONSULTA_SERVICO) return QStringLiteral("RELATORIO_PDCIAFISCAL_NF");
    if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PRODUCAO) {
        // Of the production reports only "75" has a printout. Any variant other than
        // "FATURAMENTO", an empty one included, takes the technician layout.
        if (crel != QLatin1String("75")) return {};
        return variante == QLatin1String("FATURAMENTO") ? QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_NFSAIDA")
                                                        : QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_TECNICO");
    }
    if (plataforma::Processo::lido(pse) == PSE_RELATORIOS_PENDENCIA)
        return plataforma::Codigo::lido(crel) == services::CREL_PENDENCIA_FISCAL_ENTRADA && sintetico
                   ? QStringLiteral("RELATORIO_PDCIAFISCAL_GERAL_RSPROD")
                   : QStringLiteral("RELATORIO_PDCIAFISCAL_NF");
    if (plataforma::Processo::lido(pse) == PSE_GARANTIA_SERVICO && variante == QString::fromUtf8("PADRÃO")) {
        // The whole key is compared, so its parts must stand in the order in which
        // IDENTIFICAR_RELATORIO appends them. Customer and product filters give "+RAZAO+PRODUTO",
        // hence RELATORIO_GVSERV_RSPROD; adding a sector gives "+RAZAO+PRODUTO+SETOR", which
        // matches no row and ends in the empty answer below, as "GERAL" does.
        const std::pair<const char*, const char*> garantia[] = {{"+RAZAO", "RELATORIO_GVSERV_RS"},
                                                                {"+RAZAO+NOTA", "RELATORIO_GVSERV_RSNF"},
                                                                {"+RAZAO+PRODUTO", "RELATORIO_GVSERV_RSPROD"},
                                                                {"+RAZAO+NOTA+PRODUTO", "RELATORIO_GVSERV_RSNFPROD"},
                                                                {"+NOTA", "RELATORIO_GVSERV_NF"},
                                                                {"+NOTA+PRODUTO", "RELATORIO_GVSERV_NFPROD"},
                                                                {"+PRODUTO", "RELATORIO_GVSERV_PROD"}};
        for (const auto& [k, impresso] : garantia)
            if (chave == QLatin1String(k)) return QString::fromLatin1(impresso);
    }
    return {};
}

QString RECUSA_IMPRESSAO(const QString& pse, const QString& variante)
{
    // The analytic key is not looked at here. With the standard variant the text comes back even
    // for a key that has a printout, so it is an answer only once ROTA_IMPRESSAO has returned
    // empty.
    if (plataforma::Processo::lido(pse) != PSE_GARANTIA_SERVICO) return {};
    if (variante != QString::fromUtf8("PADRÃO"))
        return QString::fromUtf8("A GARANTIA DE SERVIÇO SO E IMPRESSA NO RELATORIO PADRÃO");
    return QString::fromUtf8(
        "PARA IMPRIMIR A GARANTIA DE SERVIÇO PESQUISE POR CLIENTE, NOTA FISCAL OU PRODUTO "
        "(SEM OUTROS FILTROS)");
}

QString TITULO_EXPORTACAO(const QString& relatorio, const QString& processo)
{
    // The emptiness test runs on the trimmed names, so a report of blanks only gives way to the
    // process: "  " and " CONSULTAR SERVIÇO " give "CONSULTAR SERVIÇO".
    for (const QString& nome : {relatorio.trimmed(), processo.trimmed()})
        if (!nome.isEmpty()) return nome;
    return QString::fromUtf8("RELATORIO DE SERVIÇO");
}

void IDENTIFICAR_RELATORIO(EstadoRelatorio& estado, const FiltrosChave& f, bool sintetico,
                           const AgrupamentoSintetico& c)
{
    // The order of this table is the order of the parts in the key, and both print routes compare
    // finished keys. Moving an entry would make keys of two or more parts miss their layouts. The
    // entries point into `f`, so no filter text is copied.
    const std::pair<const QString*, const char*> analiticas[] = {
        {&f.LBLCRS, "+RAZAO"},       {&f.LBLCCSP, "+CCSP"}, {&f.TXTNR_NFE, "+NOTA"},  {&f.LBLNR_OCC, "+OCC"},
        {&f.LBLCODPROD, "+PRODUTO"}, {&f.LBLEQP, "+EQP"},   {&f.LBLcSetor, "+SETOR"}, {&f.LBLSPS, "+STATUS"}};
    QString chave;
    for (const auto& [filtro, parte] : analiticas)
        if (!filtro->isEmpty()) chave += QLatin1String(parte);
    estado.CHAVE_RELATORIO = chave;
    if (sintetico) {
        const std::pair<bool, const char*> caixas[] = {
            {c.DATA, "+DATA"},       {c.RAZAO, "+RAZAO"}, {c.PRODUTO, "+PRODUTO"}, {c.PRODUTO_EQP, "+EQP"},
            {c.NOTAENTRADA, "+NFE"}, {c.SETOR, "+SETOR"}, {c.SITITEM, "+SITITEM"}, {c.CCSP, "+CCSP"},
            {c.NFFAT, "+NFFAT"},     {c.NFS, "+NFS"},     {c.OCC, "+OCC"},         {c.STATUS, "+SPS"}};
        // Built apart and then assigned whole, so a synthetic run with no box ticked clears the
        // key left by an earlier one.
        QString s;
        for (const auto& [marcada, parte] : caixas)
            if (marcada) s += QLatin1String(parte);
        estado.CHAVE_SINTETICO = s;
    }
    // Set after the parts are joined, so "GERAL" never appears together with one. The synthetic
    // key has no such substitute and may stay empty.
    if (estado.CHAVE_RELATORIO.isEmpty()) estado.CHAVE_RELATORIO = QStringLiteral("GERAL");
}

}  // namespace reports
