/*
 * Answers what the two shared pick dialogs must do for the screen that opened them, from constant
 * tables built on first use. The product lookup goes through two tables: the opening context finds
 * a set-up row, and the operation key held in that row finds the row describing what a confirmed
 * product writes back. The branch picker's three tables share one key, the context together with
 * the party side. Each search returns the first matching row or a null pointer, so a caller has to
 * test the result before using it. The rows live in function-local statics, so the returned
 * pointers stay valid while the program runs.
 */
#include "abridores.h"

namespace dialogs {

namespace {

// The key column is passed as a pointer to member, so one search serves rows keyed by contexto and
// rows keyed by operacao. The result points into tabela, which must therefore outlive it; the
// callers below pass static tables. Where two rows carry the same key, the earlier one hides the
// later.
template <class Linha>
const Linha* primeira(const std::vector<Linha>& tabela, const QString& chave, QString Linha::*campo)
{
    for (const Linha& l : tabela)
        if (l.*campo == chave) return &l;
    // Also the answer for an empty key, since no row of the two product tables has one.
    return nullptr;
}

// Both fields have to match. "CSTA CTRLEPF" has a customer row and a supplier row in the
// preparation table, so a search by context alone would give the supplier side the customer's
// labels.
template <class Linha>
const Linha* primeiraDoLado(const std::vector<Linha>& tabela, const QString& contexto, LadoParte lado)
{
    for (const Linha& l : tabela)
        if (l.contexto == contexto && l.lado == lado) return &l;
    // A context known for one side only ends here when asked for the other, for example "RMR
    // RECBTO" with LadoParte::Fornecedor.
    return nullptr;
}

// These lists are copied into the tables when a table is first asked for, so no static initialiser
// of another file may call the table functions before this file's constants are built.
const QStringList PRODUTO = {"LBLCODIGO", "LBLCODPROD", "LBLPRODUTO", "LBLPNCLIENTE"};
// The same four labels plus the party part-number code, which only the "CADASTRO RELPNFAMILIA" row
// hands over.
const QStringList PRODUTO_PARTN = {"LBLCODIGO", "LBLCODPROD", "LBLPRODUTO", "LBLPNCLIENTE", "LBLcPARTN"};
// The order counts, since a cancellation empties the controls as listed: the combo first, then the
// labels.
const QStringList PARTE = {"CMBRAZAOSOCIAL", "LBLMATRIZ", "LBLRAZAOSOCIAL", "LBLCRS", "LBLCMZ"};

}  // namespace

// The operation key often equals the context but need not: "RELATORIO DEREC" leads to "RELATORIOS
// DEREC", and "CTRL EPF -ENVIO" to "ENVIO-CTRLEPF". An operation key changed here has to be
// changed in the write-back table too, or confirming a product finds no row.
const std::vector<PreparoConsultaProduto>& PREPAROS_CONSULTA_PRODUTO()
{
    using E = EstoqueDoAbridor;
    // The value after the stock mode matters only with E::Fixo: the two rows that use it ask for
    // stock kind "3", and the others leave it empty. The two flags that close a row are
    // tipoDoAbridor and travarTipo, in that order.
    static const std::vector<PreparoConsultaProduto> tabela = {
        {"RELATORIO DEREC", "RELATORIOS DEREC", E::Manter, {}, true, false},
        {"CADASTRO RELPNCLIFAMILIA", "CADASTRO RELPNFAMILIA", E::DoAbridor, {}, true, true},
        {"CADASTRO REL PN_CLIENTE/PADARO", "CADASTRO PN_CLIENTE", E::Manter, {}, true, true},
        {"RELATORIO CTRLEPF", "RELATORIO CTRLEPF", E::Fixo, "3", true, true},
        {"CSTA CTRLEPF", "CSTA CTRLEPF", E::Fixo, "3", false, false},
        {"CTRL EPF -ENVIO", "ENVIO-CTRLEPF", E::Manter, {}, true, true},
        {"RELATORIO CADSERVICO", "RELATORIO CADSERVICO", E::Manter, {}, true, false},
        {"RMR RECBTO", "RMR RECBTO", E::Manter, {}, true, false},
        {"CMER RMR RECEBIMENTO", "CMER RMR RECEBIMENTO", E::Manter, {}, true, false},
        {"DETALHE RMR", "DETALHE RMR", E::Manter, {}, true, false},
        {"DEREC-RME", "DEREC-RME", E::Manter, {}, true, false},
        {"CTRLE PECA SUPERVISOR", "CTRLE PECA SUPERVISOR", E::Manter, {}, true, true},
        {"CONSULTA CADSERVICO", "CONSULTA CADSERVICO", E::Manter, {}, true, false},
        {"RELATORIO SERVIÇO", "RELATORIO SERVIÇO", E::Manter, {}, true, false},
    };
    return tabela;
}

// Keyed by operation key, not by opening context. Control and method names are plain strings the
// compiler cannot check, so renaming a control or method in an opener means changing its row here.
const std::vector<EscritaProduto>& ESCRITAS_CONSULTA_PRODUTO()
{
    // In "RELATORIOS DEREC", for example, four captions are copied, FRAPRODUTO is hidden,
    // FRAPRODUTO_SELECIONADO is shown, and ATUALIZAR_PESQUISA runs last, when the opener already
    // holds the new product.
    static const std::vector<EscritaProduto> tabela = {
        // the pending reports offer their search again (the print and the export go until then)
        {"RELATORIOS DEREC",
         PRODUTO,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}},
         "ATUALIZAR_PESQUISA"},
        {"CADASTRO RELPNFAMILIA",
         PRODUTO_PARTN,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BtSalvar", true}, {"FRAFAMILIA", true}},
         "CARREGAR_FAMILIA"},
        {"CADASTRO PN_CLIENTE", PRODUTO, {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}}, {}},
        // the report screen offers its search again (the print and the export go until then)
        {"RELATORIO CTRLEPF",
         PRODUTO,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}},
         "ATUALIZAR_PESQUISA"},
        {"ENVIO-CTRLEPF",
         PRODUTO,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}},
         {}},
        // the query offers its search again (the print and the export go until then)
        {"CSTA CTRLEPF", PRODUTO, {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}}, "ATUALIZAR_PESQUISA"},
        {"RELATORIO CADSERVICO",
         PRODUTO,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}},
         {}},
        {"RMR RECBTO", PRODUTO, {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}}, {}},
        {"CMER RMR RECEBIMENTO",
         PRODUTO,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}},
         {}},
        {"DETALHE RMR", PRODUTO, {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}}, {}},
        {"DEREC-RME", PRODUTO, {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}}, {}},
        // the supervisor parts control keeps its own product labels: it reads the choice itself
        {"CTRLE PECA SUPERVISOR", {}, {}, "RECEBER_PRODUTO_CONSULTA"},
        // the inquiry offers its search again (the print and the export go until then)
        {"CONSULTA CADSERVICO",
         PRODUTO,
         {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}, {"BTPESQUISAR", true}},
         "ATUALIZAR_PESQUISA"},
        // the report centre: the product chosen, and the search offered again (its print and export go)
        {"RELATORIO SERVIÇO", PRODUTO, {{"FRAPRODUTO", false}, {"FRAPRODUTO_SELECIONADO", true}}, "PRODUTO_ESCOLHIDO"},
    };
    return tabela;
}

// First step of the product lookup; the operacao of the row found is the key for
// ESCRITA_CONSULTA_PRODUTO.
const PreparoConsultaProduto* PREPARO_CONSULTA_PRODUTO(const QString& contexto)
{
    return primeira(PREPAROS_CONSULTA_PRODUTO(), contexto, &PreparoConsultaProduto::contexto);
}

// Expects the operation key, so passing the context fails wherever the two differ: "RELATORIO
// DEREC" has no row here.
const EscritaProduto* ESCRITA_CONSULTA_PRODUTO(const QString& operacao)
{
    return primeira(ESCRITAS_CONSULTA_PRODUTO(), operacao, &EscritaProduto::operacao);
}

// The three label names of a row are sources, in the order code, name, party type. Openers keep
// the headquarters' code under different labels: "DETALHE DOC FISCAL" gives it from LBLCRS, "RMR
// RECBTO" from LBLCMZ.
const std::vector<PreparoFilial>& PREPAROS_FILIAL()
{
    using O = OpcaoMatrizFiliais;
    constexpr auto C = LadoParte::Cliente;
    // A context that serves both sides needs two rows, as "CTRL EPF -ENVIO" has: the customer's
    // code comes from LBLCMZ and the supplier's from LBLcFor.
    static const std::vector<PreparoFilial> tabela = {
        {"DETALHE DOC FISCAL", C, "LBLCRS", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"FATLOG-RMX-SERV", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Ocultar},
        {"CTRL EPF -ENVIO", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"CTRL EPF -ENVIO", LadoParte::Fornecedor, "LBLcFor", "LBLMATRIZ", "LBLIDtRSForn", O::Mostrar},
        {"RELATORIO DEREC", C, "LBLCRS", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"DEREC-RME", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"RMR RECBTO", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"CMER RMR RECEBIMENTO", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"DETALHE RMR", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"RELATORIO SERVIÇO", C, "LBLCRS", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"SUPERVISOR TECNICO", C, "LBLCRS", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"CADASTRO PARTN", C, "LBLCRS", "LBLRAZAOSOCIAL", "LBLIDtRS", O::Manter},
        {"CSTA CTRLEPF", C, "LBLCMZ", "LBLMATRIZ", "LBLIDtRS", O::Mostrar},
        {"CSTA CTRLEPF", LadoParte::Fornecedor, "LBLCMZFOR", "LBLMATRIZ_FOR", "LBLIDtRSFOR", O::Mostrar},
        // the report screen: the branches of the headquarters chosen on either side
        {"RELATORIO CTRLEPF", C, "LBLCRS", "LBLCLIENTE", "LBLIDtRS", O::Mostrar},
        {"RELATORIO CTRLEPF", LadoParte::Fornecedor, "LBLcFor", "LBLFORNECEDOR", "LBLIDtRSFOR", O::Mostrar},
    };
    return tabela;
}

// Every key of the preparation table has its row here, so a picker that could be prepared can also
// be confirmed; a new screen needs both.
const std::vector<ConfirmacaoFilial>& CONFIRMACOES_FILIAL()
{
    constexpr auto C = LadoParte::Cliente;
    // An empty label name leaves that part out: "FATLOG-RMX-SERV" receives code and name but no
    // kind of choice, and "CADASTRO PARTN" receives nothing at all.
    static const std::vector<ConfirmacaoFilial> tabela = {
        {"SUPERVISOR TECNICO", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"RELATORIO SERVIÇO", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"RELATORIO DEREC", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"DETALHE DOC FISCAL", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"RMR RECBTO", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"CMER RMR RECEBIMENTO", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"DETALHE RMR", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"CTRL EPF -ENVIO", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        // the dispatch's supplier: a branch confirmed becomes the supplier
        {"CTRL EPF -ENVIO", LadoParte::Fornecedor, "LBLcForFilial", "LBLTIPOCST_FORN", "LBLFORNECEDOR_FILIAL",
         "RECEBER_FILIAL_FORNECEDOR"},
        {"DEREC-RME", C, "LBLCRS", "LBLTIPOCST_RS", "LBLRAZAOSOCIAL"},
        {"FATLOG-RMX-SERV", C, "LBLCRS", {}, "LBLRAZAOSOCIAL"},
        {"CADASTRO PARTN", C, {}, {}, {}},
        // the query takes a branch itself (LBLFILIAL_TIPO "FILIAL"); "MATRIZ …" keeps the headquarters
        {"CSTA CTRLEPF", C, "LBLFILIAL_CRS", "LBLFILIAL_TIPO", "LBLFILIAL_NOME"},
        {"CSTA CTRLEPF", LadoParte::Fornecedor, "LBLFILIAL_CRS", "LBLFILIAL_TIPO", "LBLFILIAL_NOME"},
        // the report screen: the branch chosen becomes that side's party (code and name)
        {"RELATORIO CTRLEPF", C, "LBLCRS", {}, "LBLCLIENTE", {}},
        {"RELATORIO CTRLEPF", LadoParte::Fornecedor, "LBLcFor", {}, "LBLFORNECEDOR", {}},
    };
    return tabela;
}

// Holds customer rows only. "CTRL EPF -ENVIO", "CSTA CTRLEPF" and "RELATORIO CTRLEPF" have no row,
// so cancelling there empties nothing in the opener.
const std::vector<CancelamentoFilial>& CANCELAMENTOS_FILIAL()
{
    constexpr auto C = LadoParte::Cliente;
    // "CADASTRO PARTN" has a row with an empty list, so the search finds it but there is nothing
    // to empty.
    static const std::vector<CancelamentoFilial> tabela = {
        {"FATLOG-RMX-SERV", C, PARTE},    {"RELATORIO DEREC", C, PARTE},   {"DEREC-RME", C, PARTE},
        {"RMR RECBTO", C, PARTE},         {"RELATORIO SERVIÇO", C, PARTE}, {"SUPERVISOR TECNICO", C, PARTE},
        {"DETALHE DOC FISCAL", C, PARTE}, {"CADASTRO PARTN", C, {}},       {"CMER RMR RECEBIMENTO", C, PARTE},
        {"DETALHE RMR", C, PARTE},
    };
    return tabela;
}

// A null result means the picker has no labels to copy a headquarters from for this context and
// side.
const PreparoFilial* PREPARO_FILIAL(const QString& contexto, LadoParte lado)
{
    return primeiraDoLado(PREPAROS_FILIAL(), contexto, lado);
}

// Takes the same context and side as the preparation, so both rows describe the same party of the
// opener.
const ConfirmacaoFilial* CONFIRMACAO_FILIAL(const QString& contexto, LadoParte lado)
{
    return primeiraDoLado(CONFIRMACOES_FILIAL(), contexto, lado);
}

// Null for every supplier-side request, because the table has no row for that side.
const CancelamentoFilial* CANCELAMENTO_FILIAL(const QString& contexto, LadoParte lado)
{
    return primeiraDoLado(CANCELAMENTOS_FILIAL(), contexto, lado);
}

}  // namespace dialogs
