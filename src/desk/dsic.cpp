/*
 * Reads the error log and the correction requests for the screens, and writes the steps that move
 * a request, its error and its process forward. The list readers build their statement piece by
 * piece in the shared G_SQL and G_SQL_VALORES: base query, then conditions, then order, which must
 * stay in that sequence. The single-row readers pass their values directly and answer nothing when
 * no row is found. Updates of a request or an error first call core::EXIGIR_STATUS with the status
 * the screen loaded, so those callers must be inside core::PASSO_GUARDADO. Opening or closing a
 * request takes several of these functions, and the caller joins them into one unit of work.
 */
#include "dsic.h"

#include "comum.h"

#include "services/meridano.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <algorithm>

using namespace plataforma;

namespace desk {

namespace {

const QString DOC = QStringLiteral("MERIDANO_DOC");

// The joins from an error row (alias `erro`) to its module, process, documentation and status;
// `procedimento` the column that reaches the procedure (the process's, or the error's own).
QString juncoesErro(const char* erro, const char* procedimento)
{
    // The order of the joins matters, since each may use only aliases already introduced: D
    // supplies the process's procedure, E leads to the form and topic, and F to the subject. Both
    // arguments are put straight into the SQL text, so they must be fixed names from the code and
    // not input.
    return QStringLiteral(
               " LEFT JOIN meridano18_modulo B ON B.CMS = %1.CMS"
               " LEFT JOIN meridano_doc_pse_processo D ON D.PSE = %1.PSE"
               " LEFT JOIN meridano_doc_ast_procedimento E ON E.PRC = %2"
               " LEFT JOIN meridano18_formulario C ON C.CFS = E.CFS"
               " LEFT JOIN meridano_doc_ast_topico F ON F.TOP = E.TOP"
               " LEFT JOIN meridano_doc_ast G ON G.AST = F.AST"
               " LEFT JOIN ztr_status Z ON Z.SPS = %1.SPS")
        .arg(QLatin1String(erro), QLatin1String(procedimento));
}

// A code and its name ("0007-NAME", or the code as it is), empty without a name.
QString codigoNome(const Valor& codigo, const Valor& nome, bool quatroDigitos)
{
    // The name decides: a code whose documentation row is missing gives an empty cell, not a bare
    // code.
    if (nome.ehNulo()) return {};
    QString c;
    // Four is a minimum width: 7 becomes "0007", while 12345 keeps its five digits. Codes not held
    // as a non-negative integer are formatted from their text in the next branch.
    if (quatroDigitos && codigo.tipo() == Valor::Tipo::Inteiro && codigo.inteiro() >= 0)
        c = QStringLiteral("%1").arg(codigo.inteiro(), 4, 10, QLatin1Char('0'));
    else if (quatroDigitos && !codigo.ehNulo()) c = texto::formatarTexto(codigo.texto(), QStringLiteral("0000"));
    else c = codigo.texto();
    return c + QLatin1Char('-') + nome.texto();
}

// A date as "dd/mm/yyyy" and a time as "hh:mm:ss" (the server gives a time as its text).
QString data(const Valor& v)
{
    return v.texto();
}

QString hora(const Valor& v)
{
    return v.texto();
}

// The position of each of a statement's columns, found once for all its rows.
class Indices {
public:
    // Keeps its own list of the column names, so lookups do not depend on the row the recordset
    // stands on.
    explicit Indices(const db::Recordset& rs) : colunas_(rs.colunas()) {}
    int operator()(const char* nome) const
    {
        // Letter case is ignored, and when two columns share a name the first one is found.
        const qsizetype i = colunas_.indexOf(QLatin1String(nome), Qt::CaseInsensitive);
        // A name absent from the SELECT stops the load here rather than passing -1 on as a column
        // index.
        if (i < 0)
            throw ErroExecucao(3265, QStringLiteral("Item not found in this collection: ") + QLatin1String(nome));
        return static_cast<int>(i);
    }

private:
    QStringList colunas_;
};

// A filter's condition on a code: none while its code is empty; a code that is no number
// matches nothing.
void condicaoCodigo(const QString& codigo, const char* coluna)
{
    // Appends to the shared statement, so G_SQL must already hold a WHERE clause and G_SQL_VALORES
    // must have been cleared for this statement. Text and value are added together, which keeps
    // the placeholders in step with the values.
    if (codigo.isEmpty()) return;
    G_SQL += QStringLiteral(" AND ") + QLatin1String(coluna) + QStringLiteral(" = ?");
    G_SQL_VALORES.push_back(regras::chaveDeBusca(codigo));
}

// Same contract as condicaoCodigo, but the text is bound as typed and compared for equality, so
// part of a name is not enough.
void condicaoTexto(const QString& valor, const char* coluna)
{
    if (valor.isEmpty()) return;
    G_SQL += QStringLiteral(" AND ") + QLatin1String(coluna) + QStringLiteral(" = ?");
    G_SQL_VALORES.push_back(valor);
}

// Pairs an order word of the screen with the column it sorts by; only the column, a literal from
// the code, reaches the SQL.
struct Ordem {
    const char* palavra;
    const char* coluna;
};

// Must come after the last condition. A word without a pair leaves the statement unordered, and
// the words of one list must differ, because each match appends its own ORDER BY.
void ordenar(const QString& palavra, std::initializer_list<Ordem> ordens)
{
    for (const Ordem& o : ordens)
        if (palavra == u(o.palavra)) G_SQL += QStringLiteral(" ORDER BY ") + QLatin1String(o.coluna);
}

// Starts from the occurrence (A) and joins its error as A1, the alias to pass to juncoesErro.
// User, computer, date and time are therefore the occurrence's, while code, name, status, process
// and procedure come from the error.
const char* const COLUNAS_OCORRENCIA =
    "SELECT A.NR_ERRO, A.COMPUTADOR, A.CUS, A.USUARIO, A.DT_EM, A.HR_EM, A1.COD_ERRO, A1.ERRO, A1.SPS, A1.PSE, "
    "A1.PRC, B.CMS, B.NOME_MODULO, D.SEL, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, "
    "G.ASSUNTO, Z.STATUS FROM meridano_erro_reldetalhe A LEFT JOIN MERIDANO_ERRO A1 ON A1.NR_ERRO = A.NR_ERRO";

// Shared by both occurrence readers, which differ only in their conditions. It relies on the
// column names of COLUNAS_OCORRENCIA.
std::vector<LinhaErro> linhasOcorrencia(const db::Recordset& lido)
{
    // A local copy, because the parameter is const and the loop has to move the cursor.
    db::Recordset rs = lido;
    const Indices i(rs);
    // Positions are resolved once, ahead of the loop, so the rows are read by number without a
    // name search per cell. A missing column is reported even when the result has no rows.
    const int nr = i("NR_ERRO"), dt = i("DT_EM"), hr = i("HR_EM"), form = i("FORMULARIO"), erro = i("ERRO"),
              cod = i("COD_ERRO"), cus = i("CUS"), usu = i("USUARIO"), comp = i("COMPUTADOR"), pse = i("PSE"),
              sel = i("SEL"), prc = i("PRC"), nprc = i("NOME_PROCEDIMENTO"), top = i("TOP"), ntop = i("NOME_TOPICO"),
              ast = i("AST"), nast = i("ASSUNTO"), st = i("STATUS");
    std::vector<LinhaErro> r;
    r.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        const Valor& usuario = rs.campo(cus);
        const QString numero = rs.campo(nr).texto();
        // The number is stored twice: as the row's key and as the first cell. The remaining cells
        // follow the column order of the occurrence grid, with codes left unpadded, so process 7
        // shows as "7-NAME".
        r.push_back(
            {numero,
             {numero, data(rs.campo(dt)), hora(rs.campo(hr)), rs.campo(form).texto(), rs.campo(erro).texto(),
              rs.campo(cod).texto(),
              usuario.ehNulo() ? QString() : usuario.texto() + QLatin1Char('-') + rs.campo(usu).texto(),
              rs.campo(comp).texto(), codigoNome(rs.campo(pse), rs.campo(sel), false),
              codigoNome(rs.campo(prc), rs.campo(nprc), false), codigoNome(rs.campo(top), rs.campo(ntop), false),
              codigoNome(rs.campo(ast), rs.campo(nast), false), rs.campo(st).texto()}});
    }
    return r;
}

}  // namespace

QStringList TIPOS_DSIC()
{
    // The position gives the kind number, so reordering these texts or inserting one would change
    // the kind that TIPO_DSIC_DO_TEXTO answers for them.
    return {u("CES-CORREÇÃO DE ERROS DO SISTEMA MERIDANO"), u("RCFI-RELATORIO DE CONTROLE DE FALHAS INTERNA"),
            u("PDS-PROCESSOS EM DESENVOLVIMENTO DO SISTEMA")};
}

std::optional<QString> TIPO_DSIC_DO_TEXTO(const QString& texto)
{
    // The whole text must match, not just its prefix. The third entry is found at index 2 and
    // gives "3".
    const qsizetype i = TIPOS_DSIC().indexOf(texto);
    if (i < 0) return std::nullopt;
    return QString::number(i + 1);
}

const std::vector<Prioridade>& PRIORIDADES()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The first entry is also the fallback of STATUS_DA_PRIORIDADE.
    static const std::vector<Prioridade> r{{"BAIXA", 946}, {"MEDIA", 947}, {"ALTA", 948}, {"SUPER ALTA", 949}};
    return r;
}

std::optional<QString> PRIORIDADE_DO_STATUS(const Valor& SPS)
{
    // Null is tested before the text is parsed; a Null or a text that is no integer ends without a
    // priority. A stored 948 gives "ALTA", and 999 matches no entry.
    const auto sps = SPS.ehNulo() ? std::nullopt : regras::inteiro(SPS.textoBruto());
    if (!sps) return std::nullopt;
    for (const Prioridade& p : PRIORIDADES())
        if (p.sps == *sps) return u(p.nome);
    return std::nullopt;
}

long long STATUS_DA_PRIORIDADE(const QString& prioridade)
{
    for (const Prioridade& p : PRIORIDADES())
        if (prioridade == u(p.nome)) return p.sps;
    // An unknown or empty name falls back to the lowest priority instead of failing, so the caller
    // gets a usable status but no sign that the name was wrong.
    return PRIORIDADES().front().sps;
}

std::optional<long long> STATUS_DA_POSICAO(const QString& tipoPosicao, const QString& prioridade)
{
    // Closing is tested first and ignores the priority. Adding a position with "ALTA" gives 948,
    // and with an unknown priority 946. An empty result tells ATUALIZAR_MERIDANO_DSIC to leave the
    // status alone.
    if (tipoPosicao == POSICAO_ENCERRAR) return SPS_ENCERRADO.valor();
    if (tipoPosicao != POSICAO_ADICIONAR) return std::nullopt;
    return STATUS_DA_PRIORIDADE(prioridade);
}

// ---------------------------------------------------------------------------------------------
// The error log

std::vector<LinhaErro> CARREGAR_RESUMO_ERROS(const FiltroErros& f)
{
    core::ConexaoDoEscopo conexao(DOC);
    // The list is shared between statements; values left from an earlier one would be bound to
    // this one's placeholders.
    G_SQL_VALORES.clear();
    // The procedure is reached through the process (D.PRC), so an error without a process row also
    // shows no procedure, form, topic or subject. In SQL a Null status does not satisfy "<> 999",
    // so such a row stays out too.
    G_SQL = QStringLiteral(
                "SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.SPS, B.CMS, "
                "B.NOME_MODULO, D.SEL, E.PRC, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, "
                "G.ASSUNTO, Z.STATUS FROM MERIDANO_ERRO A") +
            juncoesErro("A", "D.PRC") + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.SPS <> 999");
    // Values are pushed in the order their placeholders appear in the text, which is what binds
    // each to its own column. With only the user and the form chosen, the list holds two values,
    // for A.CUS and then E.CFS.
    condicaoCodigo(f.CUS, "A.CUS");
    condicaoTexto(f.ERRO, "A.ERRO");
    condicaoCodigo(f.CMS, "A.CMS");
    condicaoCodigo(f.CFS, "E.CFS");
    ordenar(
        f.ORDEM,
        {{"DATA EMISSAO", "A.DT_EM"}, {"ERRO", "A.COD_ERRO"}, {"USUARIO", "A.CUS"}, {"FORMULARIO", "C.FORMULARIO"}});
    db::Recordset rs = G_CONEXAO.consultar(G_SQL, G_SQL_VALORES);
    const Indices i(rs);
    const int nr = i("NR_ERRO"), cod = i("COD_ERRO"), erro = i("ERRO"), dt = i("DT_EM"), hr = i("HR_EM"),
              qt = i("QTDE"), mod = i("NOME_MODULO"), form = i("FORMULARIO"), pse = i("PSE"), sel = i("SEL"),
              prc = i("PRC"), nprc = i("NOME_PROCEDIMENTO"), top = i("TOP"), ntop = i("NOME_TOPICO"), ast = i("AST"),
              nast = i("ASSUNTO"), st = i("STATUS");
    std::vector<LinhaErro> r;
    r.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        const QString numero = rs.campo(nr).texto();
        // Cells follow the summary grid's order, which differs from the occurrence grid's: count
        // and module appear here, user and computer do not. Documentation codes are padded to four
        // digits.
        r.push_back({numero,
                     {numero, rs.campo(cod).texto(), rs.campo(erro).texto(), data(rs.campo(dt)), hora(rs.campo(hr)),
                      rs.campo(qt).texto(), rs.campo(mod).texto(), rs.campo(form).texto(),
                      codigoNome(rs.campo(pse), rs.campo(sel), true), codigoNome(rs.campo(prc), rs.campo(nprc), true),
                      codigoNome(rs.campo(top), rs.campo(ntop), true), codigoNome(rs.campo(ast), rs.campo(nast), true),
                      rs.campo(st).texto()}});
    }
    return r;
}

std::vector<LinhaErro> CARREGAR_OCORRENCIAS_ERROS(const FiltroErros& f)
{
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL_VALORES.clear();
    // Uses the error's own procedure (A1.PRC), not the process's as the summary does, so both
    // views may show a different procedure for the same error.
    G_SQL = QLatin1String(COLUNAS_OCORRENCIA) + juncoesErro("A1", "A1.PRC") + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    condicaoCodigo(f.CUS, "A.CUS");
    // Only the untouched mask means "no date". Any other text is parsed as day, month and year,
    // and a text that does not fit gives an invalid QDate, hence the check expected of the caller.
    if (f.DATA != QLatin1String("__/__/____")) {
        G_SQL += QStringLiteral(" AND A.DT_EM = ?");
        G_SQL_VALORES.push_back(QDate::fromString(f.DATA, QStringLiteral("dd/MM/yyyy")));
    }
    condicaoTexto(f.ERRO, "A1.ERRO");
    condicaoCodigo(f.CMS, "A1.CMS");
    condicaoCodigo(f.CFS, "E.CFS");
    // "USUARIO" sorts by the name stored with the occurrence, whereas the summary sorts by user
    // code.
    ordenar(f.ORDEM, {{"DATA EMISSAO", "A.DT_EM"},
                      {"ERRO", "A1.COD_ERRO"},
                      {"USUARIO", "A.USUARIO"},
                      {"FORMULARIO", "C.FORMULARIO"}});
    return linhasOcorrencia(G_CONEXAO.consultar(G_SQL, G_SQL_VALORES));
}

std::vector<LinhaErro> CARREGAR_OCORRENCIAS_DO_ERRO(const QString& NR_ERRO)
{
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL_VALORES.clear();
    G_SQL = QLatin1String(COLUNAS_OCORRENCIA) + juncoesErro("A1", "A1.PRC") + QStringLiteral(" WHERE A.SIT_REG = 'E'");
    // With an empty number this adds nothing, and the fixed condition alone then selects the rows.
    condicaoCodigo(NR_ERRO, "A.NR_ERRO");
    return linhasOcorrencia(G_CONEXAO.consultar(G_SQL, G_SQL_VALORES));
}

std::optional<ErroDsic> BUSCAR_ERRO_DSIC(const QString& NR_ERRO)
{
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL = QStringLiteral(
                "SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.SPS, B.CMS, "
                "B.NOME_MODULO, D.SEL, E.PRC, E.NOME_PROCEDIMENTO, E.CFS, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, "
                "G.ASSUNTO, Z.STATUS FROM MERIDANO_ERRO A") +
            juncoesErro("A", "D.PRC") + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.NR_ERRO = ? LIMIT 1");
    // The value goes in directly, so G_SQL_VALORES is neither used nor changed.
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(NR_ERRO)});
    if (rs.eof()) return std::nullopt;
    // Filled by position: the order must match the declaration of ErroDsic. All fields are Valor,
    // so a swapped pair would compile and show up only on the screen.
    return ErroDsic{rs["NR_ERRO"],
                    rs["COD_ERRO"],
                    rs["ERRO"],
                    rs["QTDE"],
                    rs["CUS"],
                    rs["DT_EM"],
                    rs["HR_EM"],
                    rs["PSE"],
                    rs["SEL"],
                    rs["PRC"],
                    rs["NOME_PROCEDIMENTO"],
                    rs["CFS"],
                    rs["FORMULARIO"],
                    rs["TOP"],
                    rs["NOME_TOPICO"],
                    rs["AST"],
                    rs["ASSUNTO"],
                    rs["STATUS"],
                    rs["SPS"]};
}

std::optional<Valor> BUSCAR_NOME_USUARIO_ATIVO(const QString& CUS)
{
    // User names live in another database, reached through the service instead of a connection
    // scope here. The result has two levels: no value when there is no active user, and a Null
    // inside it when the user exists without a name.
    const db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NOME FROM sis_srs_usuario WHERE SIT_REG = 'E' AND CUS = ? LIMIT 1"),
        {regras::chaveDeBusca(CUS)});
    if (rs.eof()) return std::nullopt;
    return rs["NOME"];
}

QString BUSCAR_CODIGO_USUARIO_ATIVO(const QString& NOME)
{
    const db::Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT CUS FROM sis_srs_usuario WHERE SIT_REG = 'E' AND NOME = ? LIMIT 1"), {NOME});
    // If several active users share the name, the statement does not order them, so which code
    // comes back is up to the database.
    return rs.eof() ? QString() : rs["CUS"].texto();
}

QString LINHA_AUTOR(const QString& nome, const QString& data, const QString& hora)
{
    QString r = nome + QLatin1Char('-') + data;
    // Without a time the line ends after the date, with no trailing dash: "NAME-dd/mm/yyyy".
    if (!hora.isEmpty()) r += QLatin1Char('-') + hora;
    return r;
}

// ---------------------------------------------------------------------------------------------
// The requests

std::optional<ChaveDsic> BUSCAR_DSIC_NUMERO(const QString& numero)
{
    core::ConexaoDoEscopo conexao(DOC);
    // There is no SIT_REG condition, unlike in the other request readers, so a number is also
    // found when its request is no longer live.
    G_SQL = QStringLiteral("SELECT NR_DSIC, IDtDSIC FROM MERIDANO_DSIC WHERE NR_DSIC = ?");
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(numero)});
    if (rs.eof()) return std::nullopt;
    return ChaveDsic{rs["NR_DSIC"].inteiro(), rs["IDtDSIC"]};
}

std::optional<long long> BUSCAR_DSIC_PROCESSO(const QString& PSE, const QString& IDtDSIC)
{
    core::ConexaoDoEscopo conexao(DOC);
    // Ordering before the limit makes the answer repeatable: with requests 12 and 30 for the same
    // process and kind, it is 12.
    G_SQL = QStringLiteral(
        "SELECT NR_DSIC FROM MERIDANO_DSIC WHERE SIT_REG = 'E' AND PSE = ? AND IDtDSIC = ? ORDER BY NR_DSIC LIMIT 1");
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(PSE), regras::chaveDeBusca(IDtDSIC)});
    if (rs.eof()) return std::nullopt;
    return rs["NR_DSIC"].inteiro();
}

// Takes the lock first and searches afterwards. Searching first would let two workstations both
// find nothing and both insert.
std::optional<long long> BLOQUEAR_DSIC_PROCESSO(const QString& PSE, const QString& IDtDSIC)
{
    {
        // The inner block closes this scope before BUSCAR_DSIC_PROCESSO opens its own. The lock
        // name holds only the process, so requests of different kinds for one process wait for
        // each other; trimming keeps surrounding spaces from making a second name.
        core::ConexaoDoEscopo conexao(DOC);
        G_CONEXAO.bloquear(QStringLiteral("meridano_dsic.pse.") + PSE.trimmed());
    }
    return BUSCAR_DSIC_PROCESSO(PSE, IDtDSIC);
}

std::optional<SolicitacaoDsic> BUSCAR_SOLICITACAO_DSIC(const QString& NR_DSIC)
{
    core::ConexaoDoEscopo conexao(DOC);
    // Several errors may point at one request, and the join then yields a row for each; the
    // ordering with LIMIT 1 keeps the lowest error number. PRC is the request's own, while the
    // procedure name, form, topic and subject follow the process's procedure (D.PRC).
    G_SQL = QStringLiteral(
        "SELECT A.CMS, A.TITULO_DSIC, A.DESCRICAO_DSIC, A.CUS, A.DT_EM, A.HR_EM, A.PSE, A.PRC, A.SPS, "
        "A1.NR_ERRO, B.NOME_MODULO, D.SEL, D.IDPSE, E.NOME_PROCEDIMENTO, C.CFS, C.FORMULARIO, F.TOP, F.NOME_TOPICO, "
        "G.AST, G.ASSUNTO, H.STATUS_PROCESSO, Z.STATUS "
        "FROM meridano_dsic A "
        "LEFT JOIN meridano_erro AS A1 ON A1.NR_DSIC = A.NR_DSIC "
        "LEFT JOIN meridano18_modulo B ON B.CMS = A.CMS "
        "LEFT JOIN meridano_doc_pse_processo D ON D.PSE = A.PSE "
        "LEFT JOIN meridano_doc_ast_procedimento E ON E.PRC = D.PRC "
        "LEFT JOIN meridano18_formulario C ON C.CFS = E.CFS "
        "LEFT JOIN meridano_doc_ast_topico F ON F.TOP = E.TOP "
        "LEFT JOIN meridano_doc_ast G ON G.AST = F.AST "
        "LEFT JOIN meridano_doc_pse_processo_status H ON H.IDPSE = D.IDPSE "
        "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.NR_DSIC = ? ORDER BY A1.NR_ERRO LIMIT 1");
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, {regras::chaveDeBusca(NR_DSIC)});
    if (rs.eof()) return std::nullopt;
    // Positional again, in the order SolicitacaoDsic declares its fields, not that of the SELECT.
    return SolicitacaoDsic{rs["NR_ERRO"],     rs["CMS"],
                           rs["NOME_MODULO"], rs["CFS"],
                           rs["FORMULARIO"],  rs["DT_EM"],
                           rs["HR_EM"],       rs["CUS"],
                           rs["AST"],         rs["ASSUNTO"],
                           rs["TOP"],         rs["NOME_TOPICO"],
                           rs["PRC"],         rs["NOME_PROCEDIMENTO"],
                           rs["PSE"],         rs["SEL"],
                           rs["TITULO_DSIC"], rs["DESCRICAO_DSIC"],
                           rs["IDPSE"],       rs["STATUS_PROCESSO"],
                           rs["STATUS"],      rs["SPS"]};
}

std::optional<long long> BUSCAR_IDPSE_STATUS(const QString& STATUS_PROCESSO)
{
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL = QStringLiteral(
        "SELECT IDPSE FROM meridano_doc_pse_processo_status WHERE SIT_REG = 'E' AND STATUS_PROCESSO = ? LIMIT 1");
    const db::Recordset rs = G_CONEXAO.consultar(G_SQL, {STATUS_PROCESSO});
    // A row with a Null code counts as not found, so the integer conversion below runs only on a
    // real value. The empty result can go straight to ATUALIZAR_STATUS_PROCESSO, which then leaves
    // the code unchanged.
    if (rs.eof() || rs["IDPSE"].ehNulo()) return std::nullopt;
    return rs["IDPSE"].inteiro();
}

long long INCLUIR_MERIDANO_DSIC(const NovaDsic& d)
{
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL = QStringLiteral(
        "INSERT INTO MERIDANO_DSIC (IDtDSIC, PSE, PRC, CMS, TITULO_DSIC, DESCRICAO_DSIC, CUS, DT_EM, HR_EM, SPS, "
        "SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
    // The ten values follow the column list above; SIT_REG is the literal 'E' and takes no
    // placeholder. Empty codes and texts become Null, while date, time and status are bound as
    // given.
    G_CONEXAO.executar(G_SQL, {regras::codigoOuNulo(d.IDtDSIC), regras::codigoOuNulo(d.PSE),
                               regras::codigoOuNulo(d.PRC), regras::codigoOuNulo(d.CMS), regras::textoOuNulo(d.TITULO),
                               regras::textoOuNulo(d.DESCRICAO), regras::codigoOuNulo(d.CUS), d.DT_EM, d.HR_EM, d.SPS});
    // Read on the connection that ran the INSERT, while its scope is still open and before another
    // statement can change the last key.
    return G_CONEXAO.ultimoIdInserido();
}

void ATUALIZAR_MERIDANO_DSIC(long long NR_DSIC, const Valor& spsCarregado, const QString& DESCRICAO,
                             std::optional<long long> SPS)
{
    // The check has to come first: the UPDATE below selects by number alone and would overwrite a
    // status that another workstation changed meanwhile.
    core::EXIGIR_STATUS(QStringLiteral("MERIDANO_DSIC"), QStringLiteral("NR_DSIC"), NR_DSIC, QStringLiteral("SPS"),
                        spsCarregado);
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL_VALORES.clear();
    // Setting SIT_REG unconditionally keeps the SET list from being empty and lets each optional
    // part start with a comma. With no details and status 948 the statement becomes "SET SIT_REG =
    // 'E', SPS = ? WHERE NR_DSIC = ?", bound to 948 and the number.
    G_SQL = QStringLiteral("UPDATE MERIDANO_DSIC SET SIT_REG = 'E'");
    // An empty text means "keep the stored details", so this function cannot clear them.
    if (!DESCRICAO.isEmpty()) {
        G_SQL += QStringLiteral(", DESCRICAO_DSIC = ?");
        G_SQL_VALORES.push_back(DESCRICAO);
    }
    if (SPS) {
        G_SQL += QStringLiteral(", SPS = ?");
        G_SQL_VALORES.push_back(*SPS);
    }
    G_SQL += QStringLiteral(" WHERE NR_DSIC = ?");
    // Pushed last because its placeholder stands in the WHERE clause, after the optional ones.
    G_SQL_VALORES.push_back(NR_DSIC);
    G_CONEXAO.executar(G_SQL, G_SQL_VALORES);
}

void VINCULAR_ERRO_DSIC(long long NR_ERRO, const Valor& spsCarregado, long long NR_DSIC)
{
    core::EXIGIR_STATUS(QStringLiteral("MERIDANO_ERRO"), QStringLiteral("NR_ERRO"), NR_ERRO, QStringLiteral("SPS"),
                        spsCarregado);
    core::ConexaoDoEscopo conexao(DOC);
    // Number and status change in one statement, so an error is not left marked as linked without
    // its request.
    G_SQL = QStringLiteral("UPDATE MERIDANO_ERRO SET NR_DSIC = ?, SPS = ?, SIT_REG = 'E' WHERE NR_ERRO = ?");
    G_CONEXAO.executar(G_SQL, {NR_DSIC, SPS_ERRO_VINCULADO.valor(), NR_ERRO});
}

void ENCERRAR_ERRO_DSIC(long long NR_ERRO, const Valor& spsCarregado)
{
    core::EXIGIR_STATUS(QStringLiteral("MERIDANO_ERRO"), QStringLiteral("NR_ERRO"), NR_ERRO, QStringLiteral("SPS"),
                        spsCarregado);
    core::ConexaoDoEscopo conexao(DOC);
    // NR_DSIC is not touched, so a closed error keeps whatever link to a request it had.
    G_SQL = QStringLiteral("UPDATE MERIDANO_ERRO SET SPS = ?, SIT_REG = 'E' WHERE NR_ERRO = ?");
    G_CONEXAO.executar(G_SQL, {SPS_ENCERRADO.valor(), NR_ERRO});
}

void INCLUIR_POSICAO_DSIC(long long NR_DSIC, const QString& POSICAO, const QString& CUS, const QDate& dia,
                          const QTime& hora)
{
    // Only adds the position row. The request's own status and details change through
    // ATUALIZAR_MERIDANO_DSIC, which the caller runs as well.
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL = QStringLiteral(
        "INSERT INTO meridano_dsic_pds_arqposicao (NR_DSIC, POSICAO_DSIC, CUS, DT_EM, HR_EM, SIT_REG) "
        "VALUES (?, ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, {NR_DSIC, regras::textoOuNulo(POSICAO), regras::codigoOuNulo(CUS), dia, hora});
}

void ATUALIZAR_STATUS_PROCESSO(long long PSE, std::optional<long long> IDPSE, const QDate& dia)
{
    core::ConexaoDoEscopo conexao(DOC);
    G_SQL_VALORES.clear();
    // The day is written even when no status code is given, so DATA moves with each call. Its
    // placeholder comes first, which is why dia is pushed before the optional code and the process
    // number.
    G_SQL = QStringLiteral("UPDATE meridano_doc_pse_processo SET DATA = ?, SIT_REG = 'E'");
    G_SQL_VALORES.push_back(dia);
    if (IDPSE) {
        G_SQL += QStringLiteral(", IDPSE = ?");
        G_SQL_VALORES.push_back(*IDPSE);
    }
    G_SQL += QStringLiteral(" WHERE PSE = ?");
    G_SQL_VALORES.push_back(PSE);
    G_CONEXAO.executar(G_SQL, G_SQL_VALORES);
}

}  // namespace desk
