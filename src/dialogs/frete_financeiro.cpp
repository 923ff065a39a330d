/*
 * Writes the financial rows of a freight: expense, instalment, receivable, the relation of
 * instalment to expense, and settlement. Each writer fills a list of column and value pairs, opens
 * a unit of work and the MERIDANO connection, tests that the key or title is still free, inserts,
 * and commits last. The receivable and the relation take the expense number as input, and the
 * relation and an expense settlement the instalment number, so those numbers must be known first.
 * The queries here run through the shared G_CONEXAO and leave their text in G_SQL.
 */
#include "frete_financeiro.h"

#include "core/conexao.h"
#include "services/conversoes.h"
#include "services/numeracao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/valor.h"

#include <utility>
#include <vector>

namespace dialogs {

using plataforma::Decimal;
using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::UnidadeTrabalho;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");
const QString TRANSPORTADORA = QStringLiteral("TRANSPORTADORA");

using Colunas = std::vector<std::pair<QString, Valor>>;

bool existe(const QString& tabela, const QString& coluna, long long numero)
{
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? LIMIT 1")
                .arg(plataforma::db::identificador(coluna), plataforma::db::identificador(tabela));
    return !G_CONEXAO.consultar(G_SQL, {numero}).eof();
}

// Adds one row; the column names come from code, every value is bound.
void inserir(const QString& tabela, const Colunas& colunas)
{
    // The three lists grow in step, so column n, marker n and value n belong together: two pairs
    // give "(A, B) VALUES (?, ?)". A column listed twice would be named twice in the INSERT, which
    // the database refuses, so a caller must add each column on one path only.
    QStringList nomes, marcas;
    Parametros valores;
    for (const auto& [nome, valor] : colunas) {
        nomes << plataforma::db::identificador(nome);
        marcas << QStringLiteral("?");
        valores.push_back(valor);
    }
    G_SQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(plataforma::db::identificador(tabela), nomes.join(", "), marcas.join(", "));
    G_CONEXAO.executar(G_SQL, valores);
}

// Adds the row under `numero` unless a row already holds it.
bool inserirSeLivre(const QString& tabela, const QString& chave, long long numero, const Colunas& colunas)
{
    if (existe(tabela, chave, numero)) return false;
    // The key is put in here, so callers leave it out of their own list.
    Colunas todas{{chave, numero}};
    todas.insert(todas.end(), colunas.begin(), colunas.end());
    inserir(tabela, todas);
    return true;
}

// A code label: its whole number, Null when it holds none.
Valor codigo(const QString& texto)
{
    const auto n = plataforma::regras::inteiro(texto);
    return n ? Valor(*n) : Valor();
}

}  // namespace

QDate DATA_VENCIMENTO_FRETE(const QString& MSKDT_VCTO)
{
    // The text must fit the whole mask and be a real day: an empty text or "31/02" of any year
    // gives an invalid date, and the writers then leave DT_VCTO out of the row.
    const QDate d = QDate::fromString(MSKDT_VCTO, QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate();
}

DespesaFrete GRAVAR_DESPESA(const EntradaDespesaFrete& e)
{
    DespesaFrete r;
    QString total = e.LBLVLTRANSPORTE;
    r.VL_DESPESA = services::CONVERTER_MOEDA_NUMERO(total);
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The number is drawn inside the unit that inserts the row. It is returned even when the row
    // was not written, so gravada must be read before the number is used.
    r.NR_DESPESA = G_CONEXAO.proximoNumero(QStringLiteral("FIN_DESPESA"), QStringLiteral("NR_DESPESA"));
    Colunas c = {{"TIPO_RS", TRANSPORTADORA}, {"CRS", codigo(e.LBLcTP)}, {"DT_EM", plataforma::sistema::hoje()}};
    if (const QDate vcto = DATA_VENCIMENTO_FRETE(e.MSKDT_VCTO); vcto.isValid()) c.push_back({"DT_VCTO", vcto});
    // The amount goes unchanged into both value columns and the original currency is set to the
    // default one, so no exchange is calculated here.
    c.insert(c.end(), {{"VDESPESA", r.VL_DESPESA},
                       {"VDESPESAMO", r.VL_DESPESA},
                       {"MOEDA_PADRAO", e.MOEDA_PADRAO},
                       {"CFMP", e.CFMP_PADRAO},
                       {"MOEDA_ORIGINAL", e.MOEDA_PADRAO},
                       {"CFMO", e.CFMP_PADRAO},
                       {"TPD", 12},
                       {"CGD", 5},
                       {"CCC", 8}});
    // An empty choice leaves its column out of the INSERT, so the row gets the table's default
    // there and not an empty text.
    if (!e.CMBTIPO_OPFI.isEmpty()) c.push_back({"TIPO_OPFI", e.CMBTIPO_OPFI});
    if (!e.CMBFORMA_OPFI.isEmpty()) c.push_back({"FORMA_OPFI", e.CMBFORMA_OPFI});
    if (!e.LBLOpfi.isEmpty()) c.push_back({"OPFI", e.LBLOpfi});
    c.insert(c.end(), {{"SIT_DUPLI", "P"}, {"SIT_TITULO", "E"}, {"SIT_REG", "E"}});
    r.gravada = inserirSeLivre(QStringLiteral("FIN_DESPESA"), QStringLiteral("NR_DESPESA"), r.NR_DESPESA, c);
    unidade.commit();
    return r;
}

DuplicataFrete GRAVAR_FIN_DESPESA_DUPLICATA(const EntradaDuplicataFrete& e)
{
    // Read once, so the columns filled with today's date below agree even when midnight passes
    // during the call.
    const QDate hoje = plataforma::sistema::hoje();
    const QString& forma = e.FORMA_PAGAMENTO;
    // Decides two columns: BOLETO BANCARIO writes PGB "SIM" and SIT_DUPLI "A", any other form
    // "NAO" and "F".
    const bool boleto = forma == QLatin1String("BOLETO BANCARIO");
    Colunas c = {{"NR_PAR", e.NR_PAR},
                 {"CE", e.CE},
                 {"TIPO_RS", TRANSPORTADORA},
                 {"CRS", codigo(e.despesa.LBLcTP)},
                 {"DT_EM", e.DT_EM.isValid() ? Valor(e.DT_EM) : Valor()}};
    if (const QDate vcto = DATA_VENCIMENTO_FRETE(e.despesa.MSKDT_VCTO); vcto.isValid()) c.push_back({"DT_VCTO", vcto});
    c.insert(c.end(), {{"vDUPLICATAMO", e.VL_DESPESA_FRETE},
                       {"MOEDA_ORIGINAL", e.despesa.MOEDA_PADRAO},
                       {"CFMO", e.despesa.CFMP_PADRAO},
                       {"vDUPLICATA", e.VL_DESPESA_FRETE},
                       {"MOEDA_PADRAO", e.despesa.MOEDA_PADRAO},
                       {"CFMP", e.despesa.CFMP_PADRAO},
                       {"TIPO_OPFI", e.despesa.CMBTIPO_OPFI},
                       {"FORMA_OPFI", e.despesa.CMBFORMA_OPFI}});
    if (!e.despesa.LBLOpfi.isEmpty()) c.push_back({"OPFI", e.despesa.LBLOpfi});
    c.push_back({"PGB", boleto ? "SIM" : "NAO"});
    c.push_back({"CF_CADE", codigo(e.CUS)});
    if (!e.DOCUMENTO.isEmpty()) c.push_back({"DOCUMENTO", e.DOCUMENTO});
    if (!e.OBSERVACAO.isEmpty()) c.push_back({"OBSERVACAO", e.OBSERVACAO});
    c.push_back({"SIT_CXA", "E"});

    // Payment forms are compared as exact texts. CONTA goes to CONTA_CORRENTE for these four and
    // to CARTAO_CREDITO for a credit card; NUMERO goes to NR_CHQ for a cheque and to NR_ORPAG for
    // a credit card.
    if (forma == QLatin1String("CHEQUE") || forma == QLatin1String("DEBITO AUTOMATICO") ||
        forma == QLatin1String("DEBITO C.CORRENTE") || forma == QLatin1String("CARTAO DEBITO"))
        c.push_back({"CONTA_CORRENTE", e.CONTA});
    if (forma == QLatin1String("CHEQUE")) c.push_back({"NR_CHQ", e.NUMERO});
    if (forma == QLatin1String("CHEQUE TERCEIROS")) {
        // Each pair is a cell index and the column it fills. The size test comes before the
        // access: a list of 20 cells ends at index 19, so the pairs from 20 up add nothing. NR_CHQ
        // cannot be added twice, because a form equals only one of the two cheque texts.
        const std::pair<int, const char*> cheque[] = {
            {10, "NR_CHQ"},        {16, "FANTASIA_BANCO"}, {1, "DT_CHQ"},    {18, "NR_BCO"},  {17, "CC_CHQ"},
            {19, "AG_CHQ"},        {24, "CPFCNPJ_CHQ"},    {23, "RGIE_CHQ"}, {22, "TEL_CHQ"}, {25, "TITULAR_CHQ"},
            {26, "END_CLIBALCAO"}, {20, "NR_COMP"},        {21, "TP_CC"}};
        for (const auto& [celula, coluna] : cheque)
            if (celula < e.chequeTerceiros.size() && !e.chequeTerceiros[celula].isEmpty())
                c.push_back({coluna, e.chequeTerceiros[celula]});
    }
    if (forma == QLatin1String("CARTAO CREDITO"))
        c.insert(c.end(),
                 {{"NOME_ADMINISTRADORA", e.ADMINISTRADORA}, {"NR_ORPAG", e.NUMERO}, {"CARTAO_CREDITO", e.CONTA}});

    // In these number fields 0 stands for none: the number and the date that goes with it are left
    // out together.
    if (e.NR_EMPRESTIMO != 0) c.push_back({"NR_EMPRESTIMO", e.NR_EMPRESTIMO});
    if (e.NR_RSGT != 0) c.insert(c.end(), {{"NR_RSGT", e.NR_RSGT}, {"DT_RSGT", hoje}});
    if (e.pago)
        c.insert(c.end(), {{"DT_PAGO", e.DT_PAGO.isValid() ? Valor(e.DT_PAGO) : Valor()},
                           {"vPAGO", e.vPAGO},
                           {"MOEDA_PAGO", e.despesa.MOEDA_PADRAO},
                           {"CFMPAGO", e.despesa.CFMP_PADRAO}});
    if (forma == QLatin1String("ACERTO") && e.NR_PDCIA != 0) c.push_back({"NR_PDCIA", e.NR_PDCIA});
    if (e.NR_AF != 0) c.insert(c.end(), {{"NR_AF", e.NR_AF}, {"DT_AF", hoje}});
    if (e.NR_ACORDO != 0) c.insert(c.end(), {{"NR_ACORDO", e.NR_ACORDO}, {"DT_ACORDO", hoje}});
    if (e.NR_RECEITA != 0) c.insert(c.end(), {{"NR_RECEITA", e.NR_RECEITA}, {"DT_RECEITA", hoje}});
    if (e.pago) c.insert(c.end(), {{"vACRE", e.vACRE}, {"vDESC", e.vDESC}});
    if (e.NR_PERMUTA != 0) c.push_back({"NR_PERMUTA", e.NR_PERMUTA});
    c.push_back({"SIT_DUPLI", boleto ? "A" : "F"});
    // Payment is tested first and outranks the form: a paid CARTAO CREDITO gets "F", an unpaid one
    // "C", an unpaid ACERTO "B". An unpaid BOLETO BANCARIO ends with SIT_TITULO "A" and SIT_REG
    // "E".
    const char* titulo = e.pago                                     ? "F"
                         : forma == QLatin1String("CARTAO CREDITO") ? "C"
                         : forma == QLatin1String("ACERTO")         ? "B"
                                                                    : "A";
    c.insert(c.end(), {{"SIT_TITULO", titulo}, {"SIT_REG", e.pago ? "F" : "E"}});

    DuplicataFrete r;
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    r.NR_DUPLICATA = G_CONEXAO.proximoNumero(QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA"));
    r.gravada =
        inserirSeLivre(QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DUPLICATA"), r.NR_DUPLICATA, c);
    unidade.commit();
    return r;
}

ReceitaFrete GRAVAR_FIN_RECEITA(const EntradaReceitaFrete& e)
{
    ReceitaFrete r;
    QString total = e.despesa.LBLVLTRANSPORTE;
    r.VL_FATURA = services::CONVERTER_MOEDA_NUMERO(total);
    // The three partial amounts come from their boxes, an empty one as 0, while the invoice amount
    // comes from the total label and is not summed again here.
    const auto valor = [](const QString& texto) {
        QString t = texto;
        return texto.isEmpty() ? Decimal() : services::CONVERTER_MOEDA_NUMERO(t);
    };
    Colunas c = {{"DT_EM", plataforma::sistema::hoje()}};
    if (const QDate vcto = DATA_VENCIMENTO_FRETE(e.despesa.MSKDT_VCTO); vcto.isValid()) c.push_back({"DT_VCTO", vcto});
    // The invoice total fills vFATURAMO, vFATURA, vTRANSP and vOUTROS, so a change to it must
    // reach all four. REEMBOLSO_DESPESA keeps the expense number as text and ties the receivable
    // to that expense. The blanks in " A VISTA " are part of the stored text.
    c.insert(c.end(), {{"CRS", codigo(e.despesa.LBLcTP)},
                       {"vFATURAMO", r.VL_FATURA},
                       {"MOEDA_ORIGINAL", e.despesa.MOEDA_PADRAO},
                       {"CFMO", e.despesa.CFMP_PADRAO},
                       {"vFATURA", r.VL_FATURA},
                       {"MOEDA_PADRAO", e.despesa.MOEDA_PADRAO},
                       {"CFMP", e.despesa.CFMP_PADRAO},
                       {"TIPO_FRETE", Valor()},
                       {"REEMBOLSO_DESPESA", QString::number(e.NR_DESPESA_FRETE)},
                       {"DOCUMENTO", "REEMBOLSO FRETE"},
                       {"TIPO_OPFI", " A VISTA "},
                       {"FORMA_OPFI", " A VISTA "},
                       {"OPERACAO_FINANCEIRA", "ESPECIAL"},
                       {"vFRETE", valor(e.TXTFRETE)},
                       {"vSEGURO", valor(e.TXTSEGURO)},
                       {"vENTREGA", valor(e.TXTENTREGA)},
                       {"vTRANSP", r.VL_FATURA},
                       {"SIT_TITULO", "E"},
                       {"SIT_REG", "E"},
                       {"CR", "11"},
                       {"CCC", 6},
                       {"CAR", "5"},
                       {"vOUTROS", r.VL_FATURA}});
    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Two numbers of the same table are drawn. NR_RECEITA is drawn only when no row holds the
    // invoice number; otherwise it and gravada keep their initial values and the unit commits
    // without a row.
    r.NR_FATURA = G_CONEXAO.proximoNumero(QStringLiteral("FIN_RECEITA"), QStringLiteral("NR_FATURA"));
    // the receivable holding that invoice number, whatever rows with other numbers exist
    G_SQL = QStringLiteral("SELECT NR_RECEITA FROM FIN_RECEITA WHERE NR_FATURA = ?");
    if (G_CONEXAO.consultar(G_SQL, {r.NR_FATURA}).eof()) {
        r.NR_RECEITA = G_CONEXAO.proximoNumero(QStringLiteral("FIN_RECEITA"), QStringLiteral("NR_RECEITA"));
        c.insert(c.begin(), {QStringLiteral("NR_FATURA"), r.NR_FATURA});
        r.gravada = inserirSeLivre(QStringLiteral("FIN_RECEITA"), QStringLiteral("NR_RECEITA"), r.NR_RECEITA, c);
    }
    unidade.commit();
    return r;
}

bool GRAVAR_FIN_DESPESA_RELDEBITO(const EntradaRelDebitoFrete& e)
{
    const QString& forma = e.FORMA_PAGAMENTO;
    Colunas c = {{"NR_DUPLICATA", e.NR_DUPLICATA},
                 {"NR_PAR", e.NR_PAR},
                 {"NR_DESPESA", e.NR_DESPESA_FRETE},
                 {"vDESPESA", e.VL_DESPESA_FRETE},
                 {"MOEDA_PADRAO", e.MOEDA_PADRAO},
                 {"CFMP", e.CFMP_PADRAO},
                 {"vDESPESAMO", e.vDESPESAMO},
                 {"MOEDA_ORIGINAL", e.MOEDA_ORIGINAL},
                 {"CFMO", e.CFMO},
                 {"DT_EM", e.DT_EM.isValid() ? Valor(e.DT_EM) : Valor()}};
    if (const QDate vcto = DATA_VENCIMENTO_FRETE(e.MSKDT_VCTO); vcto.isValid()) c.push_back({"DT_VCTO", vcto});
    if (forma == QLatin1String("ACERTO")) c.push_back({"NR_AF", e.NR_AF});
    if (e.pago)
        c.insert(c.end(), {{"vPAGO", e.vPAGO},
                           {"DT_PAGO", e.DT_PAGO.isValid() ? Valor(e.DT_PAGO) : Valor()},
                           {"MOEDA_PAGO", e.MOEDA_ORIGINAL},
                           {"CFMPAGO", e.CFMO}});
    // Both spellings of the credit card form give "C"; a payment still outranks them with "F".
    const bool cartao = forma == QLatin1String("CARTAOCREDITO") || forma == QLatin1String("CARTAO CREDITO");
    const char* titulo = e.pago ? "F" : cartao ? "C" : forma == QLatin1String("ACERTO") ? "B" : "A";
    c.insert(c.end(), {{"SIT_TITULO", titulo}, {"SIT_REG", e.pago ? "F" : "E"}});

    UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // one relation per instalment, also when two workstations write it at once
    G_CONEXAO.bloquear(QStringLiteral("FIN_DESPESA_RELDEBITO"));
    // The test has to follow the lock: made before it, two workstations could both find the
    // instalment free and both insert.
    const bool livre = !existe(QStringLiteral("FIN_DESPESA_RELDEBITO"), QStringLiteral("NR_DUPLICATA"), e.NR_DUPLICATA);
    if (livre) inserir(QStringLiteral("FIN_DESPESA_RELDEBITO"), c);
    unidade.commit();
    return livre;
}

// Any other text, an empty one included, makes GRAVAR_fin_conta_opcx_baixa settle an income title.
bool BAIXA_DE_DESPESA(const QString& FORM_ATUAL)
{
    return FORM_ATUAL == QLatin1String("CONTAS A PAGAR") || FORM_ATUAL == QLatin1String("PAGAMENTO");
}

BaixaFrete GRAVAR_fin_conta_opcx_baixa(const EntradaBaixaFrete& e)
{
    const bool despesa = BAIXA_DE_DESPESA(e.FORM_ATUAL);
    BaixaFrete r;
    UnidadeTrabalho unidade;
    // the numbering lock is held to the end of the unit: the test for an earlier settlement
    // and the insert below run for one workstation at a time
    r.NR_BAIXA = services::BUSCAR_ULTIMO_NUMERO(QStringLiteral("BAIXA"));
    core::ConexaoDoEscopo conexao(MERIDANO);
    // The kind of title decides the column tested and written, its number, the BAIXA text and the
    // amount together. For "PAGAMENTO" with NR_DUPLICATA 40 the test is NR_DUPLICATA = 40 and the
    // row says "DESPESA"; an income title uses NR_FATURA with NR_FATURA_FRETE and says "RECEITA".
    const QString titulo = despesa ? QStringLiteral("NR_DUPLICATA") : QStringLiteral("NR_FATURA");
    const long long numero = despesa ? e.NR_DUPLICATA : e.NR_FATURA_FRETE;
    // A title that already has a row gets no second one, whether that row is marked paid or not;
    // the number drawn above is still returned in NR_BAIXA.
    if (!existe(QStringLiteral("fin_conta_opcx_baixa"), titulo, numero)) {
        Colunas c = {{"NR_BAIXA", r.NR_BAIXA},
                     {"BAIXA", despesa ? "DESPESA" : "RECEITA"},
                     {"CE", e.CE},
                     {"TIPO_RS", e.TIPO_RS},
                     {"CRS", codigo(e.CRS)},
                     {titulo, numero},
                     {"vTITULO", despesa ? e.vTITULO : e.VL_FATURA_FRETE},
                     {"DT_EM", e.DT_EM.isValid() ? Valor(e.DT_EM) : Valor()}};
        if (const QDate vcto = DATA_VENCIMENTO_FRETE(e.MSKDT_VCTO); vcto.isValid()) c.push_back({"DT_VCTO", vcto});
        if (e.pago)
            c.insert(c.end(), {{"vPAGO", e.vPAGO}, {"DT_PAGO", e.DT_PAGO.isValid() ? Valor(e.DT_PAGO) : Valor()}});
        c.insert(c.end(), {{"SIT_TITULO", e.pago ? "F" : "A"}, {"SIT_REG", e.pago ? "F" : "E"}});
        inserir(QStringLiteral("fin_conta_opcx_baixa"), c);
        r.gravada = true;
    }
    unidade.commit();
    return r;
}

}  // namespace dialogs
