/*
 * Keeps the tasks of SIS_GERSERV: inserts, status changes, deletions, the filtered lists, one task
 * with its party, and the rows for printing. Each procedure that reaches the database opens a
 * scoped MERIDANO connection, leaves its statement in the shared G_SQL and runs it through
 * G_CONEXAO with the values bound. Where a statement varies, the caller's text only picks a row of
 * VISOES, ORDENS or REGISTROS, and that row supplies the SQL. The stored SPS travels with a loaded
 * task, so that GRAVAR_STATUS_GERSERV can later require that it has not changed. The small list
 * functions feed the new task's choices, and some match the texts others offer.
 */
#include "tarefas.h"
#include "banco.h"
#include "visoes.h"

#include "comum.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

namespace desk {

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

QStringList lista(std::initializer_list<const char*> itens)
{
    QStringList r;
    for (const char* i : itens) r << u(i);
    return r;
}

// The views: the status condition each adds and the status line's texts (none: unchanged).
const VisaoCaixa VISOES[] = {
    {"SERVIÇO NOVO", " AND SPS = 850",
     "TEM MENSAGEM NOVAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO"},
    {"SERVIÇO LIDOS", " AND SPS = 851",
     "TEM MENSAGEM LIDAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "GERSERV INTERNO - NÃO EXISTE SERVIÇO LIDAS DISPONIVEL NO MOMENTO"},
    {"SERVIÇO ARQUIVADO", " AND SPS = 852",
     "TEM MENSAGEM ARQUIVADAS PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "GERSERV INTERNO - NÃO EXISTE SERVIÇO ARQUIVADO NO MOMENTO"},
    {"SERVIÇO ANDAMENTO", "", nullptr, nullptr},
    {"SERVIÇO PENDENTE", " AND SPS <> 852",
     "TEM MENSAGEM PENDENTE PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER",
     "GERSERV INTERNO - NÃO EXISTE SERVIÇO PENDENTE NO MOMENTO"},
};

// Each clause starts with a blank because it is appended straight after the view's condition.
// INCLUIR_GERSERV stores one name in both NOME_EMITENTE and NOME_REDATOR, so the first two orders
// arrange its rows alike. "EMISSÃO" sorts by the day alone, oldest first: tasks of the same day
// come in no fixed order.
const OrdemCaixa ORDENS[] = {
    {"NOME", " ORDER BY NOME_EMITENTE"}, {"EMITENTE", " ORDER BY NOME_REDATOR"}, {"EMISSÃO", " ORDER BY DT_EM"}};

// The registers a task's party is looked up in, by its kind.
enum class ChaveParte { Codigo, Nome };
// BUSCAR_RAZAO_GERSERV pastes tabela, chave and colunas into its statement, since table and column
// names cannot be bound; they must stay literals of this table. porChave tells which argument is
// bound as the key: the party's code or its name.
struct RegistroParte {
    const char* tipo;
    const char* tabela;
    const char* chave;
    ChaveParte porChave;
    const char* colunas;
};
// BUSCAR_RAZAO_GERSERV reads these twelve columns by name; one removed here must also go from its
// reading.
const char* const ENDERECO_COMPLETO =
    "ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, FAX, CIDADE, FONE, CELULAR, UF, EMAIL, DDD, CEP";
// The kind is compared exactly, capitals included, and must stay unique, because the search keeps
// the last match. A row whose columns are exactly "EMAIL" makes the reading end after the e-mail.
const RegistroParte REGISTROS[] = {
    {"CLIENTE", "cliente", "CRS", ChaveParte::Codigo, ENDERECO_COMPLETO},
    {"FORNECEDOR", "FORNECEDOR", "CRS", ChaveParte::Codigo, ENDERECO_COMPLETO},
    {"FUNCIONARIO", "SIS_RS_FUNCIONARIO", "NOME_FUNCIONARIO", ChaveParte::Nome, ENDERECO_COMPLETO},
    // the manufacturer register keeps no address: only its e-mail (never its site's login)
    {"FABRICANTE", "SIS_PRODUTO_FABR", "FABRICANTE", ChaveParte::Nome, "EMAIL"},
    {"TRANSPORTADORA", "SIS_RS_TRANSPORTADORA", "RAZAO_SOCIAL", ChaveParte::Nome, ENDERECO_COMPLETO},
};

QString texto(const Recordset& rs, const char* campo)
{
    return rs[campo].texto();
}

// A column the display leaves as it was when it is Null.
std::optional<QString> seHouver(const Recordset& rs, const char* campo)
{
    if (rs[campo].ehNulo()) return std::nullopt;
    return rs[campo].texto();
}

}  // namespace

std::optional<long long> STATUS_DA_ACAO_TAREFA(const QString& ACAO)
{
    // The position gives each code its meaning: new, read, archived.
    return statusDaAcao(ACAO, SPS_TAREFA_NOVA.valor(), SPS_TAREFA_LIDA.valor(), SPS_TAREFA_ARQUIVADA.valor());
}

// ---------------------------------------------------------------------------------------------
// The writer

long long INCLUIR_GERSERV(const NovaTarefa& t)
{
    // Opened before the number is taken, so that the number and the insert belong to one unit of
    // work. Being declared first it is destroyed last, after the scoped connection; an exception
    // before commit() leaves the work uncommitted.
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    // With 120 as the highest number stored this gives 121; if 121 is later deleted, the next task
    // is 121 again.
    const long long numero = G_CONEXAO.proximoNumero(QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV"));
    G_SQL = QStringLiteral(
        "INSERT INTO SIS_GERSERV (NR_GERSERV, STATUS, NOME_REDATOR, DT_EM, HORA, CF, TP_SERV, ACAO, CODIGO_TAREFA, "
        "TEXTO, NOME_USUARIO, NOME_EMITENTE, SPS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Thirteen columns, thirteen marks and thirteen values, matched by position alone.
    // NOME_REDATOR is bound twice, third as the writer and twelfth as the issuer. CODIGO_TAREFA
    // goes in as text while CF goes in as a code, following the type of their columns.
    G_CONEXAO.executar(
        G_SQL, {numero, regras::textoOuNulo(t.STATUS), regras::textoOuNulo(t.NOME_REDATOR), Valor(t.DT_EM),
                Valor(t.HORA), regras::codigoOuNulo(t.CF), regras::textoOuNulo(t.TP_SERV), regras::textoOuNulo(t.ACAO),
                regras::textoOuNulo(t.CODIGO_TAREFA), regras::textoOuNulo(t.TEXTO), regras::textoOuNulo(t.NOME_USUARIO),
                regras::textoOuNulo(t.NOME_REDATOR), SPS_TAREFA_NOVA.valor()});
    unidade.commit();
    return numero;
}

bool GRAVAR_STATUS_GERSERV(long long NR_GERSERV, const QString& ACAO, const Valor& SPS_MOSTRADO)
{
    const auto sps = STATUS_DA_ACAO_TAREFA(ACAO);
    // Answers false before any database call for an unknown word and also for "INCLUIR": its 850
    // is the status of a fresh insert, and a task is not put back to new here.
    if (!sps || *sps == SPS_TAREFA_NOVA.valor()) return false;
    // The check comes before the update within one guarded step. If the screen showed 850 and
    // another user has archived the task meanwhile, "LER" finds 852 where 850 is required, and the
    // archived status is not overwritten with 851.
    return core::PASSO_GUARDADO([&] {
        core::EXIGIR_STATUS(QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV"), NR_GERSERV,
                            QStringLiteral("SPS"), SPS_MOSTRADO);
        core::ConexaoDoEscopo conexao(MERIDANO);
        G_SQL = QStringLiteral("UPDATE SIS_GERSERV SET SPS = ? WHERE NR_GERSERV = ?");
        G_CONEXAO.executar(G_SQL, {*sps, NR_GERSERV});
    });
}

// The row goes whatever its SPS. An answer of 0 tells the caller that no task had this number any
// more.
long long EXCLUIR_GERSERV(long long NR_GERSERV)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("DELETE FROM SIS_GERSERV WHERE NR_GERSERV = ?");
    return G_CONEXAO.executar(G_SQL, {NR_GERSERV});
}

// ---------------------------------------------------------------------------------------------
// The lists

QStringList VISOES_GERSERV()
{
    return NOMES_DAS_VISOES(VISOES);
}

QStringList ORDENS_GERSERV()
{
    return NOMES_DAS_ORDENS(ORDENS);
}

QString VISAO_GERSERV_PADRAO()
{
    // Must equal a name of VISOES letter for letter: a text that matches none adds no condition,
    // and the list would open with the archived tasks in it.
    return QStringLiteral("SERVIÇO PENDENTE");
}

// The order is that of the list's columns on screen. The number comes last here although the
// list's statement selects it first.
QStringList LinhaTarefa::celulas() const
{
    return {STATUS, NOME_EMITENTE, DT_EM, HORA, ACAO, SITUACAO, NOME_REDATOR, NR_GERSERV};
}

// The statement grows from a fixed start by the view's condition and then the order's clause, and
// only the user's code is bound. "SERVIÇO LIDOS" with "EMISSÃO" ends as WHERE CF = ? AND SPS = 851
// ORDER BY DT_EM.
std::vector<LinhaTarefa> CARREGAR_LISTA_GERSERV(const FiltroTarefas& filtro)
{
    std::vector<LinhaTarefa> linhas;
    // without a user there is no list: nobody reads every user's tasks
    const Valor cf = regras::chaveDeBusca(filtro.CF);
    if (cf.ehNulo()) return linhas;

    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT NR_GERSERV, STATUS, NOME_EMITENTE, DT_EM, HORA, ACAO, SPS, NOME_REDATOR FROM SIS_GERSERV WHERE CF = ?");
    // Must be added before the order's clause. "SERVIÇO ANDAMENTO" has an empty condition and so
    // lists every status, just as an unknown name does. In "SERVIÇO PENDENTE" the comparison SPS
    // <> 852 is not true for a Null, so SQL leaves rows without a status out of that view.
    if (const VisaoCaixa* v = VISAO_DA_CAIXA(VISOES, filtro.visao)) G_SQL += u(v->condicao);
    G_SQL += CLAUSULA_DA_ORDEM(ORDENS, filtro.ordem);

    // the columns by their place in the statement above
    enum { NR, STATUS, EMITENTE, DATA, HORA, ACAO, SPS, REDATOR };
    Recordset rs = G_CONEXAO.consultar(G_SQL, {cf});
    linhas.reserve(static_cast<size_t>(rs.recordCount()));
    for (; !rs.eof(); rs.moveNext()) {
        LinhaTarefa& l = linhas.emplace_back();
        l.STATUS = rs.campo(STATUS).texto();
        l.NOME_EMITENTE = rs.campo(EMITENTE).texto();
        // The stored value is kept beside its display text because LINHAS_IMPRESSAO_LISTA hands
        // the value itself to the print row instead of reading the text back.
        l.dataEmissao = rs.campo(DATA);
        l.DT_EM = l.dataEmissao.texto();
        l.horaEmissao = rs.campo(HORA);
        l.HORA = l.horaEmissao.texto();
        l.ACAO = rs.campo(ACAO).texto();
        l.SPS = rs.campo(SPS);
        // Only 850 and 851 get a word; an archived task, a Null or another code leaves SITUACAO
        // empty. LINHAS_IMPRESSAO_LISTA recognises a new task by the text "NOVA MENSAGEM", so a
        // change of wording must be made in both places.
        if (!l.SPS.ehNulo()) {
            const QString sps = l.SPS.textoBruto().trimmed();
            if (plataforma::Status::lido(sps) == SPS_TAREFA_NOVA) l.SITUACAO = QStringLiteral("NOVA MENSAGEM");
            else if (plataforma::Status::lido(sps) == SPS_TAREFA_LIDA) l.SITUACAO = QStringLiteral("MSG LIDA");
        }
        l.NOME_REDATOR = rs.campo(REDATOR).texto();
        l.NR_GERSERV = rs.campo(NR).texto();
    }
    return linhas;
}

QString AVISO_LISTA_COM_TAREFAS(const QString& nome)
{
    return AVISO_COM_ITENS(VISOES, nome);
}

QString AVISO_LISTA_VAZIA(const QString& nome)
{
    return AVISO_VAZIA(VISOES, nome);
}

// The values stand in the order ver, excluir, arquivar. In "SERVIÇO NOVO" the last two are none,
// so those buttons stay as the screen last had them; in "SERVIÇO ARQUIVADO" ARQUIVAR is hidden,
// the task being archived already. Any other name shows all three.
BotoesDaVisao BOTOES_DA_VISAO(const QString& visao)
{
    if (visao == QStringLiteral("SERVIÇO NOVO")) return {true, std::nullopt, std::nullopt};
    if (visao == QStringLiteral("SERVIÇO ARQUIVADO")) return {true, true, false};
    return {true, true, true};
}

// ---------------------------------------------------------------------------------------------
// One task shown

std::optional<TarefaMostrada> BUSCAR_GERSERV(long long NR_GERSERV)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral(
        "SELECT NR_GERSERV, SPS, STATUS, NOME_REDATOR, DT_EM, HORA, CF, NOME_USUARIO, TP_SERV, ACAO, CODIGO_TAREFA, "
        "TEXTO, TIPO_RS, ESPECIE_RS, RAZAO_SOCIAL, CRS, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, FAX, CIDADE, FONE, UF, "
        "EMAIL, DDD, CEP FROM SIS_GERSERV WHERE NR_GERSERV = ?");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NR_GERSERV});
    if (rs.eof()) return std::nullopt;
    TarefaMostrada t;
    t.NR_GERSERV = NR_GERSERV;
    // Kept as the stored value, in the form GRAVAR_STATUS_GERSERV takes as SPS_MOSTRADO.
    t.SPS = rs["SPS"];
    t.STATUS = texto(rs, "STATUS");
    t.NOME_REDATOR = texto(rs, "NOME_REDATOR");
    t.DT_EM = texto(rs, "DT_EM");
    t.HORA = texto(rs, "HORA");
    t.CF = texto(rs, "CF");
    t.NOME_USUARIO = texto(rs, "NOME_USUARIO");
    t.TP_SERV = texto(rs, "TP_SERV");
    t.ACAO = texto(rs, "ACAO");
    t.CODIGO_TAREFA = texto(rs, "CODIGO_TAREFA");
    // NOME_TAREFA stays none both without a code and with a code the catalogue does not hold, so
    // in either case its control keeps its text.
    if (!rs["CODIGO_TAREFA"].ehNulo()) {
        // the code is the catalogue's text column: compared as text, whatever the row's SIT_REG
        G_SQL = QStringLiteral("SELECT NOME_TAREFA FROM SIS_TAREFA WHERE COD_TAREFA = ? LIMIT 1");
        const Recordset nome = G_CONEXAO.consultar(G_SQL, {rs["CODIGO_TAREFA"].textoBruto()});
        if (!nome.eof()) t.NOME_TAREFA = texto(nome, "NOME_TAREFA");
    }
    if (!texto(rs, "TEXTO").isEmpty()) t.TEXTO = texto(rs, "TEXTO");

    const QString tipo = texto(rs, "TIPO_RS");
    // "CLIENTE" sets both flags. "NOVO" sets temParte alone, as does an empty kind with a name in
    // RAZAO_SOCIAL. An empty kind with a Null name sets neither.
    t.parteRegistrada = !tipo.isEmpty() && tipo != QLatin1String("NOVO");
    t.temParte = !tipo.isEmpty() || !rs["RAZAO_SOCIAL"].ehNulo();
    // A registered party brings only its kind, name and code; its address stands in its register,
    // where BUSCAR_RAZAO_GERSERV reads it. A contact typed by hand has its address in the task's
    // own row, and its name goes to CONTATO, not to RAZAO_SOCIAL.
    if (t.parteRegistrada) {
        t.TIPO_RS = tipo;
        t.ESPECIE_RS = texto(rs, "ESPECIE_RS");
        t.RAZAO_SOCIAL = texto(rs, "RAZAO_SOCIAL");
        t.CRS = texto(rs, "CRS");
    } else {
        t.CONTATO = seHouver(rs, "RAZAO_SOCIAL");
        t.ENDERECO = texto(rs, "ENDERECO");
        t.NUMERO = texto(rs, "NUMERO");
        t.COMPLEMENTO = texto(rs, "COMPLEMENTO");
        t.BAIRRO = texto(rs, "BAIRRO");
        t.FAX = seHouver(rs, "FAX");
        t.CIDADE = texto(rs, "CIDADE");
        t.FONE = seHouver(rs, "FONE");
        t.UF = texto(rs, "UF");
        t.EMAIL = texto(rs, "EMAIL");
        t.DDD = texto(rs, "DDD");
        t.CEP = seHouver(rs, "CEP");
    }
    return t;
}

// The kind decides the table and which argument counts. "CLIENTE" with CRS "15" selects from
// cliente where CRS is 15 and ignores NOME; "FUNCIONARIO" ignores CRS and looks for NOME in
// NOME_FUNCIONARIO.
std::optional<EnderecoParte> BUSCAR_RAZAO_GERSERV(const QString& TIPO, const QString& CRS, const QString& NOME)
{
    const RegistroParte* reg = nullptr;
    for (const RegistroParte& r : REGISTROS)
        if (TIPO == QLatin1String(r.tipo)) reg = &r;
    if (!reg) return std::nullopt;
    const Valor chave = reg->porChave == ChaveParte::Codigo ? regras::chaveDeBusca(CRS) : Valor(NOME);
    if (chave.ehNulo()) return std::nullopt;

    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                .arg(QLatin1String(reg->colunas), QLatin1String(reg->tabela), QLatin1String(reg->chave));
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {chave});
    if (rs.eof()) return std::nullopt;
    EnderecoParte e;
    e.EMAIL = texto(rs, "EMAIL");
    // Compares the text, not the pointer. It has to return here: the columns read further down are
    // not in this register's statement.
    if (QLatin1String(reg->colunas) == QLatin1String("EMAIL")) {
        e.soEmail = true;
        e.temCelular = false;
        return e;
    }
    e.ENDERECO = texto(rs, "ENDERECO");
    e.NUMERO = texto(rs, "NUMERO");
    e.COMPLEMENTO = texto(rs, "COMPLEMENTO");
    e.BAIRRO = texto(rs, "BAIRRO");
    e.FAX = texto(rs, "FAX");
    e.CIDADE = texto(rs, "CIDADE");
    e.FONE = texto(rs, "FONE");
    e.CELULAR = texto(rs, "CELULAR");
    e.UF = texto(rs, "UF");
    e.DDD = texto(rs, "DDD");
    e.CEP = texto(rs, "CEP");
    return e;
}

// ---------------------------------------------------------------------------------------------
// A new task, step by step

QStringList TIPOS_PRESTADOR_GERSERV()
{
    return lista({"FUNCIONARIO", "PRESTADOR SERVIÇO", "TRANSPORTADORA"});
}

QStringList TIPOS_SERVICO_GERSERV()
{
    return lista({"INTERNO", "EXTERNO"});
}

QStringList TIPOS_RAZAO_GERSERV()
{
    return lista({"CLIENTE", "FORNECEDOR", "FABRICANTE", "FUNCIONARIO"});
}

QStringList ACOES_DO_TIPO_SERVICO(const QString& TP_SERV)
{
    if (TP_SERV.isEmpty()) return {};
    QStringList r;
    // The blank that ends "ENTRAR CONTATO " is part of the offered text, so a comparison with it
    // must include the blank.
    if (TP_SERV == QLatin1String("INTERNO")) r = lista({"SERVIÇO INTERNO", "ENTRAR CONTATO "});
    if (TP_SERV == QLatin1String("EXTERNO")) r = lista({"RETIRAR PEDIDO DE COMPRA", "ENTREGAR/RETIRAR RMA"});
    r << QStringLiteral("OUTROS");
    return r;
}

// These texts must stay equal to the ones ACOES_DO_TIPO_SERVICO offers for "EXTERNO"; if one is
// reworded alone, the action gets no objects.
QStringList OBJETOS_DA_ACAO(const QString& ACAO)
{
    if (ACAO == QLatin1String("RETIRAR PEDIDO DE COMPRA")) return lista({"PEDIDO COMPRA", "FORNECEDOR", "FABRICANTE"});
    if (ACAO == QLatin1String("ENTREGAR/RETIRAR RMA")) return lista({"RMA", "FORNECEDOR", "FABRICANTE"});
    return {};
}

// The order sorts by a comparison, and false comes before true: a row with SIT_REG 'E' or Null,
// which COALESCE reads as 'E', precedes any other. When a name has one withdrawn row and one live
// row the live one answers; a withdrawn row alone still does.
std::optional<QString> BUSCAR_CF_FUNCIONARIO(const QString& NOME_FUNCIONARIO)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // the live employee of the name first; one withdrawn alone is still the recipient
    G_SQL = QStringLiteral(
        "SELECT CF FROM SIS_RS_FUNCIONARIO WHERE NOME_FUNCIONARIO = ? ORDER BY COALESCE(SIT_REG, 'E') <> 'E' LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NOME_FUNCIONARIO});
    if (rs.eof()) return std::nullopt;
    return texto(rs, "CF");
}

QString BUSCAR_CODIGO_TAREFA(const QString& NOME_TAREFA)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("SELECT COD_TAREFA FROM SIS_TAREFA WHERE NOME_TAREFA = ? LIMIT 1");
    const Recordset rs = G_CONEXAO.consultar(G_SQL, {NOME_TAREFA});
    // Handed on as NovaTarefa's CODIGO_TAREFA, "0" is not an empty text, so it is stored as it
    // stands and not as Null.
    if (rs.eof() || rs["COD_TAREFA"].ehNulo()) return QStringLiteral("0");
    return rs["COD_TAREFA"].textoBruto();
}

// ---------------------------------------------------------------------------------------------
// The task sheets

std::vector<LinhaImprCorreio> LINHAS_IMPRESSAO_LISTA(const std::vector<LinhaTarefa>& linhas)
{
    std::vector<LinhaImprCorreio> r;
    for (const LinhaTarefa& l : linhas) {
        LinhaImprCorreio p;
        p.NR_MSG = regras::codigoOuNulo(l.NR_GERSERV);
        p.STATUS = regras::textoOuNulo(l.STATUS);
        p.NOME_EMITENTE = regras::textoOuNulo(l.NOME_EMITENTE);
        p.DT_EM = l.dataEmissao;
        p.HORA = l.horaEmissao;
        p.ASSUNTO = regras::textoOuNulo(l.ACAO);
        // Other rows keep the default of SIT_SERV, the archived and the read alike.
        if (l.SITUACAO == QLatin1String("NOVA MENSAGEM")) p.SIT_SERV = QStringLiteral("E");
        p.NOME_REDATOR = regras::textoOuNulo(l.NOME_REDATOR);
        r.push_back(p);
    }
    return r;
}

// DT_EM and HORA take the day and time of printing, whereas the rows of LINHAS_IMPRESSAO_LISTA
// carry those of the task. NOME_EMITENTE and SIT_SERV are not filled here.
LinhaImprCorreio LINHA_IMPRESSAO_TAREFA(const TarefaImpressa& t)
{
    LinhaImprCorreio p;
    p.NR_MSG = t.NR_GERSERV;
    p.STATUS = regras::textoOuNulo(t.STATUS);
    p.NOME_REDATOR = regras::textoOuNulo(t.NOME_REDATOR);
    p.DT_EM = Valor(t.dia);
    p.HORA = Valor(t.hora);
    p.CF = regras::codigoOuNulo(t.CF);
    p.ASSUNTO = regras::textoOuNulo(t.ACAO);
    p.TEXTO = regras::textoOuNulo(t.TEXTO);
    p.NOME_USUARIO = regras::textoOuNulo(t.NOME_USUARIO);
    return p;
}

}  // namespace desk
