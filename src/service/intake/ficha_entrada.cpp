/*
 * Loads an order with its goods-in ticket for the screen, checks what was typed and writes it
 * back. LER_OS_FICHA_ENTRADA turns one wide row into an OsFicha; the CONSISTIR, VERIFICAR and
 * DATA_SERVICO_VALIDA functions judge typed values without touching the database; the GRAVAR
 * functions store a FichaEntrada. GRAVAR_OS_FICHAENTRADA has to run before
 * GRAVAR_OS_FICHAENTRADA_IBM, because it answers the NRFE under which the customer-specific row is
 * kept. The writers open the "MERIDANO" connection themselves but no unit of work, so committing
 * several of them together is up to the caller.
 */
#include "ficha_entrada.h"

#include "service/codigos.h"
#include "service/comum/cabecalho_os.h"
#include "service/comum/valor_lido.h"
#include "service/comum/valores_gravacao.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "services/colunas_equipamento.h"
#include "services/retorno_os.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/portoes.h"

#include <QDate>
#include <QFileInfo>

namespace service::ficha {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using services::interno::parte;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// --- the checklist of each product class

struct Classe {
    const char* codigo;
    const char* titulo;                  // nullptr: the title stays as it was
    std::vector<const char*> linhas;     // captions of the lines shown
    // Message i belongs to caption i of linhas, so both lists must keep the same order. It may be
    // shorter than linhas or empty, which makes the remaining lines optional, but not longer than
    // LINHAS_CHECKLIST, since CONSISTIR_CHECKLIST indexes the answers by it.
    std::vector<const char*> mensagens;  // one per required line, from line 1
};

// Built on the first call and kept until the program ends, so the pointers that classe() hands out
// into it stay valid.
const std::vector<Classe>& classes()
{
    // Classes "10" and "14" show lines but require none, and "11" to "13" have neither title nor
    // lines. They still need their entries: a code that is absent, such as "9", gets the title for
    // other equipment instead.
    static const std::vector<Classe> c = {
        {"1",
         "MONITOR DE VIDEO",
         {"CABO AC", "DRIVER", "CABO VIDEO", "PEDESTAL", "PROTET.TELA"},
         {"FAVOR INFORMAR SE O MONITOR ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE O MONITOR ESTA COM OS DRIVERS DE INSTALAÇÃO  !",
          "FAVOR INFORMAR SE O MONITOR ESTA COM CABO DE VIDEO  !", "FAVOR INFORMAR SE O MONITOR ESTA COM O PEDESTAL !",
          "FAVOR INFORMAR SE O MONITOR ESTA COM PROTETOR DE TELA  !"}},
        {"2",
         "IMPRESSORA JATO TINTA",
         {"CABO AC", "DRIVER", "CART.COLOR", "CART.PRETO", "FONTE EXTER", "MANUAL", "C.PARALELO", "CABO USB"},
         {"FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM CABO AC !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA COM OS DRIVERS DE INSTALAÇÃO !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CARTUCHO IMPRESSÃO COLOR  !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA COM CARTUCHO IMPRESSÃO PRETO !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM FONTE EXTERNA !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM OS MANUAIS DO EQUIPAMENTO  !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CABO COMUNICAÇÃO PARALELO OU SERIAL  !",
          "FAVOR INFORMAR SE A IMPRESSORA JATO TINTA ESTA COM O CABO DE COMUNICAÇÃO USB  !"}},
        {"3",
         "IMPRESSORA MATRICIAL",
         {"CABO AC", "DRIVER", "FITA", "CABO.COMUNICA", "FONTE EXTER", "TAMPA ACRILICA", "CABO USB", "MANUAL"},
         {"FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL COM OS DRIVERS DE INSTALAÇÃO  !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM A FITA DE IMPRESSÃO  !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM OS CABOS DE COMUNICAÇÃO PARALELO OU SERIAL !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM FONTE EXTERNA  !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM TAMPA ACRILICA !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM CABO COMUNICAÇÃO USB !",
          "FAVOR INFORMAR SE A IMPRESSORA MATRICIAL ESTA COM MANUAL  !"}},
        {"4",
         "IMPRESSORA LASER JET",
         {"CABO AC", "DRIVER", "CILINDRO", "TONER"},
         {"FAVOR INFORMAR SE A IMPRESSORA LASER ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE A IMPRESSORA LASER COM OS DRIVERS DE INSTALAÇÃO  !",
          "FAVOR INFORMAR SE A IMPRESSORA LASER ESTA COM CILINDRO DE IMPRESSÃO  !",
          "FAVOR INFORMAR SE A IMPRESSORA LASER ESTA COM TONER !"}},
        {"5",
         "APARELHOS DE FAX",
         {"CABO AC", "PAPEL", "CARTUCHO", "CABO LINHA"},
         {"FAVOR INFORMAR SE O APARELHO DE FAX  ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM PAPEL  !",
          "FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM SUPRIMENTO (TONER/CARTUCHO/FILME),EXETO FAX TERMICO  !",
          "FAVOR INFORMAR SE O APARELHO DE FAX ESTA COM CABO DE LINHA vbExclamation!"}},
        {"6",
         "MICROCOMPUTADOR",
         {"CABO AC", "DRIVER", "MANUAL"},
         {"FAVOR INFORMAR SE O MICROCOMPUTADOR  ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE O MICROCOMPUTADOR ESTA COM OS DRIVERS DE INSTALAÇÃO  !",
          "FAVOR INFORMAR SE O MICROCOMPUTADOR ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !"}},
        {"7",
         "NOTEBOOK",
         {"CABO AC", "DRIVER", "FTE EXTERNA", "MALETA", "MANUAL"},
         {"FAVOR INFORMAR SE O NOTEBOOK ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE O NOTEBOOK ESTA COM OS DRIVERS DE INSTALAÇÃO  !",
          "FAVOR INFORMAR SE O NOTEBOOK ESTA COM FONTE EXTERNA  !",
          "FAVOR INFORMAR SE O NOTEBOOK ESTA COM A MALETA DE TRANSPORTE !",
          "FAVOR INFORMAR SE O NOTEBOOK ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !"}},
        {"8",
         "M.ESCREVER",
         {"CABO AC", "CORRETIVO", "FITA IMPRES", "MARGARIDA", "MANUAL"},
         {"FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM CABO AC  !",
          "FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM O CORRETIVO  !",
          "FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM FITA DE IMPRESSÃO  !",
          "FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM MARGARIDA !",
          "FAVOR INFORMAR SE A MAQUINA DE ESCREVER ESTA COM OS MANUAIS DE OPERAÇÃO INSTALAÇÃO  !"}},
        {"10", "PERIFERICOS DE REDE", {"CABO AC", "FONTE"}, {}},
        {"11", nullptr, {}, {}},
        {"12", nullptr, {}, {}},
        {"13", nullptr, {}, {}},
        {"14", "IMPRESSORA 40 COLUNAS ", {"CABO AC", "BOBINA", "FITA IMPRES", "MANUAL"}, {}},
    };
    return c;
}

// The code is compared as exact text, so "01" does not find class "1". A null result is an
// ordinary case that both callers handle.
const Classe* classe(const QString& codigo)
{
    for (const Classe& c : classes())
        if (codigo == QLatin1String(c.codigo)) return &c;
    return nullptr;
}

// --- values as the writers store them

Valor texto(const QString& t)
{
    return gravacao::texto(t);
}

// A masked box that holds nothing but its prompts and literals.
bool mascaraVazia(const QString& t)
{
    // An empty text counts as empty too, because the loop has nothing to reject. "__/__/____" is
    // empty, while "1_/__/____" is not, since its first character is a digit.
    for (QChar c : t)
        if (c != QLatin1Char('_') && c != QLatin1Char('/')) return false;
    return true;
}

// The service date counts only together with a service type; without one the result is Null even
// if a date was typed. The text is parsed without a check here, so it should have passed
// DATA_SERVICO_VALIDA, which uses the same format.
Valor dataServico(const FichaEntrada& f)
{
    if (f.TP_SERV.isEmpty() || mascaraVazia(f.DT_PASV)) return {};
    return QDate::fromString(f.DT_PASV, QStringLiteral("dd/MM/yyyy"));
}

bool clienteComFilial(const FichaEntrada& f)
{
    // Decides whether FILIAL_CLI and CLIENTE_CLI are written at all, on insert as well as on
    // update. The customer is compared as a code, not as the text in CRS.
    return plataforma::Codigo::lido(f.CRS) == CRS_FILIAL_NA_FICHA;
}

// An update of optional assignments: each added only when its value is there.
struct Atualizacao {
    // Grows in step with valores, so that the nth placeholder of the SET list receives the nth
    // value; both are to be filled through definir.
    QStringList colunas;
    Parametros valores;
    void definir(const char* coluna, const Valor& v)
    {
        // The column name becomes part of the SQL text and just the value is bound, so pass a
        // literal here and no typed text.
        colunas << QString::fromLatin1(coluna) + QStringLiteral(" = ?");
        valores.push_back(v);
    }
    void seHouver(const char* coluna, const QString& t)
    {
        // An empty text leaves the stored value as it is, so this cannot clear a column; use
        // definir where an emptied box has to reach the table.
        if (!t.isEmpty()) definir(coluna, t);
    }
    // Runs "UPDATE tabela SET … WHERE condicao"; nothing when no column is set.
    void executar(const QString& tabela, const QString& condicao, const Parametros& chave)
    {
        // With no assignment the statement would read "SET  WHERE" and be rejected by the server.
        if (colunas.isEmpty()) return;
        G_SQL = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabela, colunas.join(QStringLiteral(", ")), condicao);
        // The placeholders of the condition come after those of the SET list, so the key values go
        // last. With just a serial set, GRAVAR_OS runs "UPDATE OS SET SERIE_PECA = ? WHERE NR_OS =
        // ? AND SIT_REG = 'E'" with the serial first and the order number second.
        Parametros v = valores;
        v.insert(v.end(), chave.begin(), chave.end());
        G_CONEXAO.executar(G_SQL, v);
    }
};

}  // namespace

namespace {

// The order NR_OS (whatever its SIT_REG) in one row: the order (NR_OS, RMR, CODPROD,
// CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, DM, SIT_ITEM, DT_EM, HR_EM, SIT_REG_OS,
// USUARIO_OS), its
// active ticket (NRFE, OBS_FENTRADA, TP_SERV, DT_PASV, TDM, OBS_DEFMENCIONADO, CDEF with its
// NOME_DEFEITO, FILIAL_CLI, CLIENTE_CLI) and that ticket's active customer-specific row (BOD, LCD,
// DEFEITO_IBM, CDI_TIPO, CDI_REF, CDI_FIL, CDI_MATR, CDI_RECPCAO, CDI_DIVID, IBM_52S), the
// position (SIT_OS, S_PROD, SPS) with its texts (SITPROD from osztr_sitproduto, SITOS from
// osztr_sitos, STATUS_MERIDANO), the incoming fiscal document of the order's receipt protocol
// (CRS, CMZ, the received invoice's NR_DF and DT_DF) with its customer (RAZAO_SOCIAL, the flag
// IBM), the account (NOME_CCSP, CS, NOME_SERVICO), the product (CODIGO, NOME_PRODUTO, cSetor,
// NOME_SETOR, EQP, CLPROD, PN_CLIENTE, PARTN). Where a join gives several rows, live rows first,
// then the lowest keys. Empty when there is no such order.
Recordset CARREGAR_OS_FICHA_ENTRADA(long long NR_OS)
{
    // The tests for an active ticket and an active customer-specific row stand in the ON clauses,
    // because in the WHERE they would drop an order that has no ticket yet. "<=>" yields 0 instead
    // of Null for a missing SIT_REG, so such a row ranks equal to an inactive one and the next key
    // decides. The aliases are the names by which LER_OS_FICHA_ENTRADA picks the columns up, so a
    // renamed alias has to be changed there as well.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.SERIAL_CLIENTE, A.CCSP, A.DM, "
            "A.SIT_ITEM, "
            "A.DT_EM, A.HR_EM, A.SIT_REG AS SIT_REG_OS, U.NOME AS USUARIO_OS, "
            "F.NRFE, F.OBS_FENTRADA, F.TP_SERV, F.DT_PASV, F.TDM, F.OBS_DEFMENCIONADO, F.CDEF, DF.NOME_DEFEITO, "
            "F.FILIAL_CLI, F.CLIENTE_CLI, "
            "I.BOD, I.LCD, I.DEFEITO_IBM, I.CDI_TIPO, I.CDI_REF, I.CDI_FIL, I.CDI_MATR, I.CDI_RECPCAO, I.CDI_DIVID, "
            "I.IBM_52S, B.SIT_OS, B.S_PROD, B.SPS, "
            "(SELECT SP.SITUACAO FROM osztr_sitproduto SP WHERE SP.S_PROD = B.S_PROD "
            " ORDER BY SP.SIT_REG <=> 'E' DESC LIMIT 1) AS SITPROD, "
            "(SELECT SO.SITUACAO FROM osztr_sitos SO WHERE SO.SIT_OS = B.SIT_OS "
            " ORDER BY SO.SIT_REG <=> 'E' DESC LIMIT 1) AS SITOS, "
            "Z.STATUS AS STATUS_MERIDANO, L.CRS, L.CMZ, N.NR_DF, N.DT_DF, CL.RAZAO_SOCIAL, IB.IBM, "
            "D.NOME_CCSP, D.CS, SV.NOME_SERVICO, P.CODIGO, P.NOME_PRODUTO, P.cSetor, ST.NOME_SETOR, ") + services::SQL_EQUIPAMENTO_MOSTRADO(QStringLiteral("PS.EQP")) + QStringLiteral(" AS EQP, PS.CLPROD, "
            "J.PN_CLIENTE, PN.PARTN "
            "FROM OS A "
            "LEFT JOIN os_fichaentrada F ON F.NR_OS = A.NR_OS AND F.SIT_REG = 'E' "
            "LEFT JOIN os_defeito DF ON DF.CDEF = F.CDEF "
            "LEFT JOIN os_fichaentrada_ibm I ON I.NRFE = F.NRFE AND I.SIT_REG = 'E' "
            "LEFT JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
            "LEFT JOIN ztr_status Z ON Z.SPS = B.SPS "
            "LEFT JOIN fiscal_arqlf_arqentrada E ON E.RMR = A.RMR "
            "LEFT JOIN fiscal_arqlf L ON L.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN fiscal_arqlf_nfe_terceiro N ON N.NR_FISCAL = E.NR_FISCAL "
            "LEFT JOIN sis_rs_cliente CL ON CL.CRS = L.CRS "
            "LEFT JOIN sis_rs_cliente_especifico_ibm IB ON IB.CRS = L.CRS "
            "LEFT JOIN osztr_conta D ON D.CCSP = A.CCSP "
            "LEFT JOIN osztr_servico SV ON SV.CS = D.CS "
            "LEFT JOIN sis_produto P ON P.CODPROD = A.CODPROD "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor ST ON ST.cSetor = P.cSetor "
            "LEFT JOIN sis_produto_servico PS ON PS.CODPROD = A.CODPROD "
            "LEFT JOIN sis_produto_pncliente J ON J.CODPROD = A.CODPROD "
            "LEFT JOIN sis_produto_partn PN ON PN.cPARTN = J.cPARTN "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS "
            "WHERE A.NR_OS = ? "
            "ORDER BY F.NRFE, E.SIT_REG <=> 'E' DESC, E.NR_FISCAL, N.SIT_REG <=> 'E' DESC, N.NR_DF, "
            "PS.SIT_REG <=> 'E' DESC, J.SIT_REG <=> 'E' DESC, J.cPNCLIENTE LIMIT 1"),
        {NR_OS});
}

}  // namespace

std::optional<OsMesmaSerie> BUSCAR_OS_MESMA_SERIE(const QString& SERIE)
{
    // The inner join leaves out an order without a position row, and the comparison leaves out one
    // whose SPS is Null. If several orders carry the serial, the lowest NR_OS is answered.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT A.NR_OS, A.CTRL_INTERNO FROM OS A INNER JOIN os_arquivo_posicao B ON B.NR_OS = A.NR_OS "
                       "WHERE A.SIT_REG = 'E' AND A.SERIE_PECA = ? AND B.SPS < 600 ORDER BY A.NR_OS LIMIT 1"),
        {SERIE});
    if (rs.eof()) return std::nullopt;
    return OsMesmaSerie{rs["NR_OS"], rs["CTRL_INTERNO"]};
}

LayoutChecklist LAYOUT_CHECKLIST(const QString& CLASSE)
{
    LayoutChecklist r;
    const Classe* c = classe(CLASSE);
    // An unknown class gets a title but no captions. A known class without a title is the other
    // way round: titulo is left untouched, so the two cases stay distinguishable in the table.
    if (!c) {
        r.titulo = QStringLiteral("OUTROS EQUIPAMENTOS");
        return r;
    }
    if (c->titulo) r.titulo = QString::fromUtf8(c->titulo);
    for (const char* l : c->linhas) r.legendas.push_back(QString::fromUtf8(l));
    return r;
}

std::optional<FaltaChecklist> CONSISTIR_CHECKLIST(const QString& CLASSE,
                                                  const std::array<QString, LINHAS_CHECKLIST>& respostas)
{
    const Classe* c = classe(CLASSE);
    // A class that is not in the table requires nothing, so its answers pass unchecked.
    if (!c) return std::nullopt;
    for (size_t i = 0; i < c->mensagens.size(); ++i)
        if (respostas[i].isEmpty()) return FaltaChecklist{static_cast<int>(i) + 1, QString::fromUtf8(c->mensagens[i])};
    return std::nullopt;
}

// Cuts the part number out of the label and checks its country and its letter. The country comes
// first, so a label that fails both checks is refused for the country.
Verificacao52S VERIFICAR_ETIQUETA_52S(const QString& ETIQUETA, Variante52S variante)
{
    static const QString PAIS = QStringLiteral("ETIQUETA IBM52S INVALIDA - PAIS INVALIDO");
    static const QString LETRA = QStringLiteral("ETIQUETA IBM52S INVALIDA - LETRA INVALIDA");
    Verificacao52S r;
    // Seven characters from position 4 end right where the country code begins at 11. PN is filled
    // before the checks, so a refused label carries it too.
    r.PN = parte(ETIQUETA, 4, 7);
    const bool paisOk = parte(ETIQUETA, 11, 2) == QLatin1String("BR");
    const QString letra = parte(ETIQUETA, 19, 1);
    const bool letraOk = letra == QLatin1String("C") || letra == QLatin1String("D") || letra == QLatin1String("M") ||
                         letra == QLatin1String("L");
    // Fills the same r that already holds PN and returns a copy of it, so that a refusal keeps
    // what was read.
    auto recusa = [&](const QString& m, bool esvaziar) {
        r.mensagem = m;
        r.esvaziar = esvaziar;
        return r;
    };
    // OUTRO_FORNECEDOR skips the country check altogether. For the other variants a wrong country
    // refuses the label, but esvaziar is set just for PARTNUMBER_NOTA; a wrong letter sets it
    // whatever the variant.
    if (variante != Variante52S::OUTRO_FORNECEDOR && !paisOk)
        return recusa(PAIS, variante == Variante52S::PARTNUMBER_NOTA);
    if (!letraOk) return recusa(LETRA, true);
    return r;
}

// The caller passes the fields in the order of MENSAGENS: REF, FIL, MATRICULA, DEFEITO. The first
// empty one is reported by its index from 0, unlike the checklist, which counts from 1: with REF
// filled and FIL empty the result holds 1.
std::optional<FaltaEtiqueta> CONSISTIR_ETIQUETA_AMARELA(const std::array<QString, 4>& campos)
{
    static const char* const MENSAGENS[4] = {
        "POR FAVOR - INFORME O CAMPO REF DA ETIQUETA AMARELA",
        "POR FAVOR - INFORME O CAMPO FIL DA ETIQUETA AMARELA",
        "POR FAVOR - INFORME O CAMPO MATRICULA DA ETIQUETA AMARELA",
        "POR FAVOR - INFORME O CAMPO DEFEITO DA ETIQUETA AMARELA",
    };
    for (int i = 0; i < 4; ++i)
        if (campos[static_cast<size_t>(i)].isEmpty()) return FaltaEtiqueta{i, QString::fromUtf8(MENSAGENS[i])};
    return std::nullopt;
}

bool DATA_SERVICO_VALIDA(const QString& DT_PASV)
{
    // An untouched mask is valid, since the date is optional. A half-filled mask or a day that
    // does not exist, such as 31/02, does not parse and is refused.
    return mascaraVazia(DT_PASV) || QDate::fromString(DT_PASV, QStringLiteral("dd/MM/yyyy")).isValid();
}

void GRAVAR_OS(const FichaEntrada& f)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    // Empty texts are left out, so a save cannot erase a stored serial; with both empty no UPDATE
    // runs. The condition also keeps an order that is no longer active from being changed.
    Atualizacao a;
    a.seHouver("SERIE_PECA", f.SERIE);
    a.seHouver("SERIAL_CLIENTE", f.SERIAL_CLIENTE);
    a.executar(QStringLiteral("OS"), QStringLiteral("NR_OS = ? AND SIT_REG = 'E'"), {gravacao::codigo(f.NR_OS)});
}

void GRAVAR_FISCAL_LFRELRETORNO(const FichaEntrada& f)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    services::Atribuicoes a;
    // An empty serial is not handed on as an assignment, so it does not arrive as a request to
    // blank SERIE_PECA; ALTERAR is called either way.
    if (!f.SERIE.isEmpty()) a.add("SERIE_PECA", f.SERIE);
    services::retorno_os::ALTERAR(gravacao::codigo(f.NR_OS), a);
}

// Inserts the order's ticket or updates the active one and answers its NRFE. The row lock taken
// first lasts until the surrounding transaction ends, and none is opened here, so the caller needs
// a unit of work open around the call; with autocommit the lock would be gone before the ticket is
// read.
long long GRAVAR_OS_FICHAENTRADA(const FichaEntrada& f)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Valor nrOs = gravacao::codigo(f.NR_OS);
    // one live ticket per order: a second workstation waits here for this save's end
    G_SQL = QStringLiteral("SELECT NR_OS FROM OS WHERE NR_OS = ? FOR UPDATE");
    G_CONEXAO.consultar(G_SQL, {nrOs});
    core::CERTIFICAR_LINHA(QStringLiteral("OS"), {nrOs});
    // Has to come after the lock: read earlier, two saves of the same order could both find no
    // ticket and both insert one.
    G_SQL = QStringLiteral("SELECT NRFE FROM os_fichaentrada WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY NRFE LIMIT 1");
    const Recordset atual = G_CONEXAO.consultar(G_SQL, {nrOs});

    const bool filial = clienteComFilial(f);
    if (atual.eof()) {
        G_SQL = QStringLiteral(
            "INSERT INTO os_fichaentrada (RMR, NR_OS, OBS_FENTRADA, TP_SERV, PRAZO_AGSERV, DT_PASV, OBS_DEFMENCIONADO, "
            "CDEF, FILIAL_CLI, CLIENTE_CLI, SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
        // The values follow the column list one for one. TP_SERV is bound twice because
        // PRAZO_AGSERV takes the same text, and for a customer other than CRS_FILIAL_NA_FICHA the
        // last two are Null.
        G_CONEXAO.executar(G_SQL,
                           {gravacao::codigo(f.RMR), nrOs, texto(f.OBS_FENTRADA), texto(f.TP_SERV), texto(f.TP_SERV),
                            dataServico(f), texto(f.OBS_DEFMENCIONADO), gravacao::codigo(f.CDEF),
                            filial ? texto(f.FILIAL_CLI) : Valor(), filial ? texto(f.CLIENTE_CLI) : Valor()});
        // Ask for it directly after the INSERT and on the same connection, since a further insert
        // would replace the number.
        return G_CONEXAO.ultimoIdInserido();
    }

    Atualizacao a;
    // Set without a condition, so that an emptied remark also replaces the stored one. It also
    // means that this UPDATE has at least one column.
    a.definir("OBS_FENTRADA", texto(f.OBS_FENTRADA));
    // Type, term and date belong together: without a type the three stored values stay as they
    // are. With a type but an untouched date mask, type and term change and the stored DT_PASV is
    // kept.
    if (!f.TP_SERV.isEmpty()) {
        a.definir("TP_SERV", f.TP_SERV);
        a.definir("PRAZO_AGSERV", f.TP_SERV);
        if (const Valor data = dataServico(f); !data.ehNulo()) a.definir("DT_PASV", data);
    }
    a.seHouver("OBS_DEFMENCIONADO", f.OBS_DEFMENCIONADO);
    if (!f.CDEF.isEmpty()) a.definir("CDEF", gravacao::codigo(f.CDEF));
    // For other customers the two columns are left alone here, whereas the INSERT writes Null into
    // them.
    if (filial) {
        a.seHouver("FILIAL_CLI", f.FILIAL_CLI);
        a.seHouver("CLIENTE_CLI", f.CLIENTE_CLI);
    }
    a.executar(QStringLiteral("os_fichaentrada"), QStringLiteral("NR_OS = ? AND SIT_REG = 'E'"), {nrOs});
    // The UPDATE goes by order number, not by NRFE, so it reaches each active ticket of the order;
    // the number answered is the lowest of them.
    return atual["NRFE"].inteiro();
}

// Stores the customer-specific part of the ticket NRFE, with one active row per ticket: inserted
// when none is found, updated otherwise. NRFE is the number that GRAVAR_OS_FICHAENTRADA answered.
void GRAVAR_OS_FICHAENTRADA_IBM(long long NRFE, const FichaEntradaIbm& i)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    const QString tipo = i.boa ? QStringLiteral("BOA") : QStringLiteral("RUIM");
    const QString recepcao = i.recebidaComDefeito ? QStringLiteral("S") : QStringLiteral("N");
    const QString divergente = i.divergente ? QStringLiteral("S") : QStringLiteral("N");
    // Used by the INSERT, where an untouched mask has to become Null instead of its underscores
    // and slashes. A filled one is bound as the typed text and is not converted to a date, unlike
    // DT_PASV.
    auto mascara = [](const QString& t) { return mascaraVazia(t) ? Valor() : Valor(t); };

    G_SQL = QStringLiteral("SELECT 1 FROM os_fichaentrada_ibm WHERE NRFE = ? AND SIT_REG = 'E'");
    if (!services::interno::existe({NRFE})) {
        // FILIAL_CLI receives the same text as CDI_FIL, and CLIENTE_CLI is a literal NULL without
        // a placeholder, so the values jump from the branch straight to DEFEITO_IBM.
        G_SQL = QStringLiteral(
            "INSERT INTO os_fichaentrada_ibm (NRFE, IBM_52S, CDI_TIPO, CDI_REF, CDI_FIL, CDI_MATR, CDI_RECPCAO, "
            "CDI_DIVID, FILIAL_CLI, CLIENTE_CLI, DEFEITO_IBM, BOD, LCD, SIT_REG) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?, 'E')");
        G_CONEXAO.executar(
            G_SQL, {NRFE, texto(i.IBM_52S), tipo, texto(i.CDI_REF), texto(i.CDI_FIL), texto(i.CDI_MATR), recepcao,
                    divergente, texto(i.CDI_FIL), texto(i.DEFEITO_IBM), mascara(i.BOD), mascara(i.LCD)});
        return;
    }
    Atualizacao a;
    // On an update an untouched mask means no change, so the stored BOD or LCD survives.
    if (!mascaraVazia(i.BOD)) a.definir("BOD", i.BOD);
    if (!mascaraVazia(i.LCD)) a.definir("LCD", i.LCD);
    // The label and the three flags are written on each update. The flags have no unanswered
    // state, so the stored ones are replaced even if the user did not touch them, and an emptied
    // label replaces the old one.
    a.definir("IBM_52S", texto(i.IBM_52S));
    a.definir("CDI_TIPO", tipo);
    a.seHouver("CDI_REF", i.CDI_REF);
    a.seHouver("CDI_FIL", i.CDI_FIL);
    a.seHouver("CDI_MATR", i.CDI_MATR);
    a.seHouver("DEFEITO_IBM", i.DEFEITO_IBM);
    a.definir("CDI_RECPCAO", recepcao);
    a.definir("CDI_DIVID", divergente);
    a.executar(QStringLiteral("os_fichaentrada_ibm"), QStringLiteral("NRFE = ? AND SIT_REG = 'E'"), {NRFE});
}

std::array<FotoProduto, 2> BUSCAR_FOTOS_PRODUTO(const QString& CODPROD)
{
    std::array<FotoProduto, 2> r;
    // "FOTO IS NULL" is 0 for a row with a photo, which puts it before rows without one, so the
    // LIMIT does not pick an empty row while a named photo exists.
    const Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT FOTO FROM os_produto WHERE C_PROD = ? ORDER BY FOTO IS NULL LIMIT 1"), {CODPROD});
    // Without a photo name both entries go back as constructed, and the disk is not touched.
    if (rs.eof() || rs["FOTO"].ehNulo()) return r;
    const QString foto = rs["FOTO"].texto();
    // the installation's shared folder is the connection file's last line
    const QString pastas[2] = {G_LINHA + QStringLiteral("/FOTOS/PRODUTO"),
                               G_LINHA + QStringLiteral("/FOTOS/PRODUTO/A")};
    for (size_t i = 0; i < 2; ++i) {
        r[i].caminho = plataforma::sistema::arquivoNaPasta(pastas[i], foto);
        // The path may be absent, so it is tested before it is dereferenced. A folder of that name
        // does not count as a photo, because isFile accepts files alone.
        r[i].existe = r[i].caminho && QFileInfo(*r[i].caminho).isFile();
    }
    return r;
}

std::optional<OsFicha> LER_OS_FICHA_ENTRADA(long long NR_OS)
{
    const Recordset rs = CARREGAR_OS_FICHA_ENTRADA(NR_OS);
    // Pairs a result column with the member that receives it; the names must match those of the
    // SELECT in CARREGAR_OS_FICHA_ENTRADA. The dates are missing from the list because they need
    // their own formatting below.
    std::optional<OsFicha> o = lido::registroOs<OsFicha>(rs, {{"NR_DF", &OsFicha::NR_DF},
                                                              {"HR_EM", &OsFicha::HR_EM},
                                                              {"USUARIO_OS", &OsFicha::USUARIO_OS},
                                                              {"CLPROD", &OsFicha::CLPROD},
                                                              {"CDEF", &OsFicha::CDEF},
                                                              {"SIT_REG_OS", &OsFicha::SIT_REG_OS},
                                                              {"CCSP", &OsFicha::CCSP},
                                                              {"SITPROD", &OsFicha::SITPROD},
                                                              {"SITOS", &OsFicha::SITOS},
                                                              {"SPS", &OsFicha::SPS},
                                                              {"STATUS_MERIDANO", &OsFicha::STATUS_MERIDANO},
                                                              {"CDI_TIPO", &OsFicha::CDI_TIPO},
                                                              {"CDI_REF", &OsFicha::CDI_REF},
                                                              {"CDI_FIL", &OsFicha::CDI_FIL},
                                                              {"CDI_MATR", &OsFicha::CDI_MATR},
                                                              {"DEFEITO_IBM", &OsFicha::DEFEITO_IBM},
                                                              {"OBS_FENTRADA", &OsFicha::OBS_FENTRADA},
                                                              {"IBM_52S", &OsFicha::IBM_52S},
                                                              {"FILIAL_CLI", &OsFicha::FILIAL_CLI},
                                                              {"CLIENTE_CLI", &OsFicha::CLIENTE_CLI},
                                                              {"OBS_DEFMENCIONADO", &OsFicha::OBS_DEFMENCIONADO},
                                                              {"CDI_RECPCAO", &OsFicha::CDI_RECPCAO},
                                                              {"CDI_DIVID", &OsFicha::CDI_DIVID},
                                                              {"TDM", &OsFicha::TDM},
                                                              {"TP_SERV", &OsFicha::TP_SERV},
                                                              {"NOME_DEFEITO", &OsFicha::NOME_DEFEITO},
                                                              {"BOD", &OsFicha::BOD},
                                                              {"LCD", &OsFicha::LCD}});
    // No such order; the date reads that follow need a row and a filled OsFicha.
    if (!o) return o;
    o->DT_DF = services::portoes::textoData(rs["DT_DF"]);
    o->DT_EM = services::portoes::textoData(rs["DT_EM"]);
    // With no stored service date the member keeps its initial value instead of a formatted Null.
    if (!rs["DT_PASV"].ehNulo()) o->DT_PASV = services::portoes::textoData(rs["DT_PASV"]);
    // Falls back to 0 when no day count can be made from DT_DF, so a 0 alone does not prove that
    // the document is dated today.
    o->DIAS_DESDE_NF = services::portoes::diasDesde(rs["DT_DF"], plataforma::regras::hoje()).value_or(0);
    return o;
}

}  // namespace service::ficha
