/*
 * Answers the access questions of the program: whether a login is valid, whether a user may use a
 * computer, whether a password has aged out and whether a log type is already held. Most lookups
 * go through lerLinha, which opens "MERIDANO" for the length of one query and leaves the statement
 * in the global G_SQL; the exclusive-use check reads "MERIDANO_LOG" instead. Login, computer and
 * exclusive-use checks show their own refusal message and return 0 or false, while
 * RECUSA_NIVEL_ACESSO returns the text for its caller to show. Rows with SIT_REG = 'E' are the
 * live ones, and nearly every query is limited to them.
 */
#include "acesso.h"
#include "core/passo_guardado.h"

#include "conexao.h"
#include "log_sessao.h"

#include "platform/globais.h"
#include "platform/mensagem.h"
#include "platform/regras.h"
#include "platform/sistema.h"

using namespace plataforma;

namespace core {

namespace {

const QString MSG_ACESSO_NEGADO =
    QStringLiteral("ACESSO NEGADO!!!!!!. CERTIFIQUE SE COM O SUPERVISOR O SEU ACESSO.  !");

QString msgModulo(const char* nome)
{
    return QStringLiteral(
               " ACESSO NÃO PERMITIDO AO MODULO %1-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA")
        .arg(QString::fromUtf8(nome));
}

// The permission column of a module and its refusal message; no column: no test.
struct Permissao {
    // A column of SISINI_ACESSO that must hold "S" for the module to open.
    const char* coluna;
    // Goes into the refusal text only; it plays no part in the decision.
    const char* modulo;
};

// The module number is the index into TABELA, so an entry must stay at its own position and a gap
// needs an empty entry. The table is static, so the returned pointer stays valid after the call.
const Permissao* permissaoDoModulo(int cms)
{
    static const Permissao SIS{"P_SIS", "DE PAINEL DE CONTROLE"};
    static const Permissao TABELA[] = {
        {nullptr, nullptr},           // 0
        SIS,                          // 1
        {"P_ESTQ", "FISCAL"},         // 2
        {"P_FIN", "FISCAL"},          // 3
        {"P_VDA", "FISCAL"},          // 4
        {"P_ADM", "FISCAL"},          // 5
        {"P_FISCAL", "FISCAL"},       // 6
        {"P_CTRLQP", "CTRLQP"},       // 7
        {"P_SGI", "CTRLQP"},          // 8
        {"P_CPRA", "CTRLQP"},         // 9
        {"P_DER", "DEREC"},           // 10
        {"P_SERV", "DEREC"},          // 11
        {"P_SPED", "DEREC"},          // 12
        {nullptr, nullptr},           // 13
        {nullptr, nullptr},           // 14
        {"P_CTRLQP", "DEREC"},        // 15
        {"P_FATLOG", "DEREC"},        // 16
        {"P_FATLOG", "DEREC"},        // 17
        {"P_CONTAB", "DEREC"},        // 18
        {"P_FERR", "FERRAMENTARIA"},  // 19
        {"P_CHFABR", "DEREC"},        // 20
    };
    // Null means there is no permission to test: 13 has an empty entry, and 2033, used by the
    // password-change screen, lies beyond the 21 entries. Module 3 gives P_FIN.
    if (cms < 0 || cms >= static_cast<int>(std::size(TABELA)) || !TABELA[cms].coluna) return nullptr;
    return &TABELA[cms];
}

// One value of one row, read on "MERIDANO".
db::Recordset lerLinha(const QString& sql, const Parametros& valores)
{
    // Lives only as long as this function; callers read the returned recordset after the
    // connection's scope has ended.
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = sql;
    return G_CONEXAO.consultar(G_SQL, valores);
}

using plataforma::regras::inteiroOuZero;

// Gives "0" for no row and for a blank value alike, so callers have a single text that stands for
// nothing found.
QString textoOuZero(const db::Recordset& rs, const char* coluna)
{
    if (rs.eof()) return QStringLiteral("0");
    const QString t = rs.campo(coluna).texto().trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

}  // namespace

// Returns the user's code, or 0 when refused, with the message already shown. It goes from
// connection to credentials to module permission, and each refusal ends it.
long long VALIDAR_LOGIN_USUARIO(const QString& USUARIO, QString& SENHA, int CMS, const QString& TEXTO)
{
    (void)TEXTO;
    db::Recordset rs;
    {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        if (!G_CONEXAO_ABERTA) {
            ui::mensagem(MSG_CONEXAO_NAO_ABERTA);
            return 0;
        }
        // The password is left out of the query and compared below in its scrambled form, on the
        // first live row with this name.
        G_SQL = "SELECT * FROM SISINI_ACESSO WHERE USUARIO = ? AND SIT_REG = 'E'";
        rs = G_CONEXAO.consultar(G_SQL, {USUARIO});
    }

    bool confere = false;
    if (!rs.eof()) {
        const QString digitada = EMBARALHAR_SENHA(SENHA);
        // an account without a stored password never matches
        confere = !rs.campo("ACESSO").ehNulo() && rs.campo("ACESSO").texto() == digitada;
    }
    if (!confere) {
        // One text covers an unknown name, a wrong password and an account without a password, so
        // the message does not tell which it was.
        ui::mensagem(MSG_ACESSO_NEGADO, ui::EXCLAMACAO, QStringLiteral("ATENÇÃO"));
        return 0;
    }
    // Tested only once the password matches, so the module message is never shown to someone who
    // failed the login.
    if (const Permissao* p = permissaoDoModulo(CMS)) {
        // Only an exact "S" opens the module; an empty or any other value refuses.
        if (rs.campo(p->coluna).texto() != QLatin1String("S")) {
            ui::mensagem(msgModulo(p->modulo));
            return 0;
        }
    }
    return rs.campo("CUS").inteiro();
}

// Reads the computer with its type and permissions in one row, then lets the type decide which
// permission to compare with the caller's user, department or sector.
bool VERIFICAR_ACESSO_COMPUTADOR(long long CUS, long long cCUMRD, const QString& SETOR, const QString& DOE)
{
    // The joins are all left joins, so a computer without permission, type or module rows still
    // gives its own row, with nulls in those columns.
    G_SQL =
        "SELECT C.cCUMRD, C.COMPUTADOR, C.IDtCUMRD, T.TIPO_USO, Z.STATUS, "
        "PU.CUS AS CUS_PERMITIDO, U.NOME AS NOME_PERMITIDO, "
        "PD.DOE AS DOE_PERMITIDO, D.NOME_DEPTO, "
        "PS.SETOR AS SETOR_PERMITIDO, S.NOME_SETOR, S.DOE AS DOE_SETOR, DS.NOME_DEPTO AS NOME_DEPTO_SETOR, "
        "M.*, P.* "
        "FROM MERIDANO_COMPUTADOR C "
        "LEFT JOIN meridano_computador_idtipo T ON T.IDtCUMRD = C.IDtCUMRD "
        "LEFT JOIN MERIDANO_COMPUTADOR_MODULO M ON M.cCUMRD = C.cCUMRD "
        "LEFT JOIN MERIDANO_COMPUTADOR_PERMISSAO P ON P.cCUMRD = C.cCUMRD "
        "LEFT JOIN MERIDANO_COMPUTADOR_PERMISSAO_USUARIO PU ON PU.cCUMRD = C.cCUMRD "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = PU.CUS "
        "LEFT JOIN MERIDANO_COMPUTADOR_PERMISSAO_DEPTO PD ON PD.cCUMRD = C.cCUMRD "
        "LEFT JOIN sis_rs_empresa_diretoria_depto D ON D.DOE = PD.DOE "
        "LEFT JOIN MERIDANO_COMPUTADOR_PERMISSAO_DEPTO_SETOR PS ON PS.cCUMRD = C.cCUMRD "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = PS.SETOR "
        "LEFT JOIN sis_rs_empresa_diretoria_depto DS ON DS.DOE = S.DOE "
        "LEFT JOIN ztr_status Z ON Z.SPS = C.SPS "
        "WHERE C.cCUMRD = ? AND C.SIT_REG = 'E'";
    const db::Recordset rs = lerLinha(G_SQL, {cCUMRD});

    if (rs.eof()) {
        ui::mensagem(
            QStringLiteral("Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do "
                           "Sistema O Acesso Deste PC,CADADSTRO NÃO LOCALIZADO"));
        return true;
    }
    // Always returns false, so it can stand as the refusing branch of the conditionals below while
    // it shows the message.
    auto recusa = [](const char* quem) {
        ui::mensagem(QStringLiteral("POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , %1 NÃO ESTA HABILITADO A USAR "
                                    "ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC")
                         .arg(QString::fromUtf8(quem)));
        return false;
    };
    // Only the first row counts: one permitted user, department and sector per computer. A
    // computer kept for a user, department or sector that names none admits nobody, and says so
    // as it does to a user it was not kept for.
    switch (rs.campo("IDtCUMRD").ehNulo() ? 0 : rs.campo("IDtCUMRD").inteiro()) {
        case 1: {
            const Valor& v = rs.campo("CUS_PERMITIDO");
            // The null test comes first, so a missing permission is refused whatever CUS is, and
            // never compared as a number.
            return !v.ehNulo() && v.inteiro() == CUS ? true : recusa("-USUARIO-");
        }
        case 2: {
            const Valor& v = rs.campo("DOE_PERMITIDO");
            // Departments are compared as text without outer blanks: "12 " equals "12", but "012"
            // does not.
            return !v.ehNulo() && v.texto().trimmed() == DOE.trimmed() ? true : recusa("DEPTO DO USUARIO");
        }
        case 3: {
            const Valor& v = rs.campo("SETOR_PERMITIDO");
            return !v.ehNulo() && v.texto().trimmed() == SETOR.trimmed() ? true : recusa("SETOR DO USUARIO");
        }
        // A type that is null counts as 0 and ends here with the types not listed above: such a
        // computer is tied to no user, department or sector.
        default:
            return true;
    }
}

// Works in two steps: the user's cRS, taken only from a live record with IDtRS = 3, and then the
// sector rows under that cRS. "0" means no sector could be settled.
QString BUSCAR_SETOR_USUARIO(long long CUS)
{
    db::Recordset u = lerLinha("SELECT cRS FROM SIS_SRS_USUARIO WHERE CUS = ? AND IDtRS = 3 AND SIT_REG = 'E'", {CUS});
    const long long crs = inteiroOuZero(u, "cRS");
    if (crs == 0) return QStringLiteral("0");
    // every live sector row of his must name the sector, so that no order of the rows decides: rows
    // that disagree give no sector of his, as no row does
    const db::Recordset rs = lerLinha(
        "SELECT COUNT(DISTINCT COALESCE(TRIM(SETOR), '')) AS SETORES, MIN(TRIM(SETOR)) AS SETOR "
        "FROM SIS_RS_FUNCIONARIO_SETOR WHERE cRS = ? AND SIT_REG = 'E'",
        {crs});
    // Rows "A" and "A" count 1 and give "A"; "A" and "B" count 2 and give "0"; no rows count 0 and
    // give "0" too. A null sector counts as an empty text, so beside "A" it also makes 2.
    if (inteiroOuZero(rs, "SETORES") != 1) return QStringLiteral("0");
    return textoOuZero(rs, "SETOR");
}

// Gives "0" for an unknown or cancelled sector, the same text BUSCAR_SETOR_USUARIO uses for none.
QString BUSCAR_DEPARTAMENTO_SETOR(const QString& SETOR)
{
    return textoOuZero(
        lerLinha("SELECT DOE FROM sis_rs_empresa_diretoria_depto_setor WHERE SETOR = ? AND SIT_REG = 'E'", {SETOR}),
        "DOE");
}

// Does not filter on SIT_REG, so a name can still be shown for a user whose record is no longer
// live, such as the holder of a log row.
QString BUSCAR_NOME_USUARIO(long long CUS)
{
    db::Recordset rs = lerLinha("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?", {CUS});
    if (rs.eof()) return QStringLiteral("NÃO IDENTIFICADO");
    return rs.campo("NOME").texto();
}

// MIN returns one row even when no account matches, holding a null, so testing for an empty result
// would not be enough; the value goes through inteiroOuZero.
long long BUSCAR_NIVEL_ACESSO(long long CUS)
{
    // a cancelled or replaced account row gives no level; of two live rows the lower counts
    return inteiroOuZero(
        lerLinha("SELECT MIN(NA_SHA) AS NA_SHA FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E'", {CUS}), "NA_SHA");
}

// An empty result means the step may go on; otherwise the text names the step, the level needed
// and the level held. Call it inside the transaction that does the writing: the shared lock then
// keeps the account rows from changing until that transaction ends, whereas outside one it would
// be released with the query.
QString RECUSA_NIVEL_ACESSO(long long CUS, long long MINIMO, const QString& PASSO)
{
    const long long nivel = inteiroOuZero(
        lerLinha("SELECT MIN(NA_SHA) AS NA_SHA FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E' LOCK IN SHARE MODE",
                 {CUS}),
        "NA_SHA");
    // the rows are read under a shared lock: certified as a write
    CERTIFICAR_LINHA(QStringLiteral("SISINI_ACESSO"), {CUS});
    // The minimum itself is enough: with MINIMO 5, level 5 passes and level 4 gets the text.
    if (nivel >= MINIMO) return {};
    return QStringLiteral("%1 CABE A UM USUARIO DE NIVEL DE ACESSO %2 OU ACIMA - O SEU NIVEL EM VIGOR É %3: NADA FOI "
                          "GRAVADO")
        .arg(PASSO)
        .arg(MINIMO)
        .arg(nivel);
}

// Zero stands for no live record as well as for a user without a team code.
long long BUSCAR_TIME_USUARIO(long long CUS)
{
    return inteiroOuZero(lerLinha("SELECT cTIME FROM SIS_SRS_USUARIO WHERE CUS = ? AND SIT_REG = 'E'", {CUS}), "cTIME");
}

// Returns the date as dd/MM/yyyy, the format VERIFICAR_VALIDADE_SENHA parses again, so the two
// must change together. Empty means no connection, which is reported, or no live account row,
// which is not.
QString BUSCAR_DATA_ATUALIZACAO_SENHA(long long CUS)
{
    db::Recordset rs;
    {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        if (!G_CONEXAO_ABERTA) {
            ui::mensagem(MSG_CONEXAO_NAO_ABERTA);
            return {};
        }
        G_SQL = "SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E'";
        rs = G_CONEXAO.consultar(G_SQL, {CUS});
    }
    if (rs.eof()) return {};
    const QDate d = rs.campo("DT_ATUA").data();
    return (d.isValid() ? d : sistema::hoje()).toString("dd/MM/yyyy");
}

// Turns the age of the password in days into one of four situations and the days left. It only
// reports; blocking is a separate call.
ValidadeSenha VERIFICAR_VALIDADE_SENHA(long long CUS, long long PRAZO)
{
    ValidadeSenha v;
    v.data = BUSCAR_DATA_ATUALIZACAO_SENHA(CUS);
    if (v.data.isEmpty()) v.data = sistema::hoje().toString("dd/MM/yyyy");
    QDate data = QDate::fromString(v.data, "dd/MM/yyyy");
    if (!data.isValid()) data = sistema::hoje();
    v.dias = data.daysTo(sistema::hoje());
    v.faltam = PRAZO - v.dias;
    // The tests go from oldest to newest and depend on that order. With PRAZO 30: 31 days is
    // VENCIDA with -1 left, 30 is TROCAR_HOJE with 0, 28 and 29 are AVISAR with 2 and 1, and 27 is
    // VALIDA with 3.
    if (v.dias > PRAZO) v.situacao = ValidadeSenha::VENCIDA;
    else if (v.dias == PRAZO) v.situacao = ValidadeSenha::TROCAR_HOJE;
    else if (v.dias > PRAZO - 3) v.situacao = ValidadeSenha::AVISAR;
    else v.situacao = ValidadeSenha::VALIDA;
    return v;
}

// Changes the status of the user's live record without checking any age, so the caller decides
// first. The account row in SISINI_ACESSO is not touched.
void BLOQUEAR_SENHA_VENCIDA(long long CUS)
{
    ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = "UPDATE SIS_SRS_USUARIO SET SPS = 858 WHERE CUS = ? AND SIT_REG = 'E'";
    G_CONEXAO.executar(G_SQL, {CUS});
}

void OBTER_NOME_COMPUTADOR(QString& NOME)
{
    NOME = sistema::nomeComputador();
}

namespace {

// Message of a held log type (without the holder's name and the tail); empty: no message.
QString mensagemDoTipo(const QString& tipo)
{
    static const std::pair<const char*, const char*> TIPOS[] = {
        {"PRENOTA", "POR MOTIVO DE SEGURANÇA SEU ACESSO A PRENOTA FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"FISCAL", "POR MOTIVO DE SEGURANÇA SEU ACESSO A NOTA FISCAL FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"XML", "POR MOTIVO DE SEGURANÇA SEU ACESSO AO XML FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"RDEREC", "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DEREC FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"RPECA",
         "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE PEÇAS FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"RSERVICO",
         "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS DE SERVIÇO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"RTECNICO",
         "POR MOTIVO DE SEGURANÇA SEU ACESSO AO RELATORIOS TECNICO FOI BLOQUEADO,EXISTE OUTRO USUARIO ->>>> "},
        {"OS",
         "POR MOTIVO DE SEGURANÇA SEU ACESSO A REGISTRO DE SERVIÇO -GERAÇÃO DE OS  FOI BLOQUEADO INSTANTANEAMENTE PARA "
         "EVITAR DUPLICIDADE DE DADOS,AGUARDE UM INSTANTE E TENTE MAIS TARDE,EXISTE OUTRO USUARIO ->>>> "},
    };
    // The match is exact, upper and lower case included.
    for (const auto& [t, m] : TIPOS)
        if (tipo == QLatin1String(t)) return QString::fromUtf8(m);
    return {};
}

}  // namespace

// Returns true when no live log row holds this type for the computer and module. For the type
// "MERIDANO", the user's own session, the user is part of the search as well.
bool VERIFICAR_USO_EXCLUSIVO(const QString& TIPO_LOG, long long CUS, const QString& COMPUTADOR, int CMS)
{
    const bool sessao = TIPO_LOG == QLatin1String("MERIDANO");
    // a close this workstation could not do when its user left (the server lost) is done first
    if (sessao) FECHAR_SESSOES_GUARDADAS();
    db::Recordset rs;
    {
        ConexaoDoEscopo conexao(QStringLiteral("MERIDANO_LOG"));
        G_SQL = "SELECT * FROM MERIDANO_LOG WHERE SIT_REG = 'E' AND TIPO_LOG = ? AND COMPUTADOR = ? AND CMS = ?";
        Parametros valores{TIPO_LOG, COMPUTADOR, CMS};
        if (sessao) {
            // The added placeholder is the fourth, so CUS must be pushed after the other three
            // values.
            G_SQL += " AND CUS = ?";
            valores.push_back(CUS);
        }
        // Has to follow the optional condition. The lowest NR_LOG comes first, and that row
        // supplies the holder and computer named in the message.
        G_SQL += " ORDER BY NR_LOG";
        rs = G_CONEXAO.consultar(G_SQL, valores);
    }

    if (rs.eof()) {
        // A free answer is more than a read: this call is made for the user before true is
        // returned.
        FECHAR_SESSOES_USUARIO(CUS);
        return true;
    }

    const QString computador = rs.campo("COMPUTADOR").texto();
    if (sessao) {
        ui::mensagem(
            QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO "
                           "COMPUTADOR->>>>> ") +
            computador +
            QStringLiteral(
                " >>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O "
                "SISTEMA REINICIOU ,PREENCHA A RCFI PARA LIBERAR O SEU LOG,INFORMANDO CORRETAMENTE O QUE "
                "ACONTECEU,SE VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR ,SAI DO MESMO OU UTILIZE O ACESSO LOGADO "
                ",O SISTEMA NÃO PERMITE O ACESSO SIMULTANEO DE USUARIO AO MESMO PC"));
        return false;
    }
    const QString mensagem = mensagemDoTipo(TIPO_LOG);
    // A type without a text in the table is still refused, only without a message.
    if (!mensagem.isEmpty()) {
        // The name is that of the user in the log row, who holds the resource, and not of the
        // caller in CUS.
        const QString nome = BUSCAR_NOME_USUARIO(rs.campo("CUS").inteiro());
        ui::mensagem(mensagem + nome + " >>> LOGADO NO COMPUTADOR->>>>> " + computador +
                     " >>>>> AGUARDE O USUARIO DESCONECTAR PARA PROSSEGUIR");
    }
    return false;
}

}  // namespace core
