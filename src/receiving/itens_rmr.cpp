/*
 * Reads the items, sends and invoice lines of an RMR from the Meridano database and turns them
 * into rows of text for the screens, and also decides which sector the items belong to and whether
 * a user may release them. The item listing builds its SQL in pieces: the view and the RMR type
 * choose the table behind alias B, then the filters are appended together with their bound values.
 * The explanation for an empty listing repeats the same send option, sector and status tests, so
 * the two must change together. The release check differs from the rest: it works through the
 * shared G_SQL and G_CONEXAO inside a connection scope and answers with a message, empty when the
 * release is allowed.
 */
#include "itens_rmr.h"

#include "codigos.h"
#include "exibicao_rmr.h"

#include "services/interno.h"
#include "services/meridano.h"

#include "core/conexao.h"
#include "core/passo_guardado.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/texto.h"

#include <map>
#include <utility>

namespace receiving {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::regras::chaveDeBusca;
using plataforma::regras::inteiro;

namespace {

// The types whose items are stock items rather than service orders.
bool estoque(const QString& tipo)
{
    return tipo == QLatin1String("5") || tipo == QLatin1String("8") || tipo == QLatin1String("12");
}
// Options whose items are looked up by send number instead of by RMR. None of them is a key of the
// STATUS table below, so a listing by send never gets a status condition from it.
bool porEnvio(const QString& pse)
{
    static const QStringList OPCOES{"9410", "9411", "9407", "190", "189", "187", "186", "185", "182"};
    return OPCOES.contains(pse);
}

}  // namespace

// Gives the SPS an item must have to be offered under send option PSE for RMR type IDtRMR: option
// 178 with type 4 gives 42. Zero means that the pair is not in the table, and callers then add no
// status condition at all, so a missing pair widens the listing instead of emptying it.
long long STATUS_ITEM_DO_ENVIO(const QString& PSE, const QString& IDtRMR)
{
    static const std::map<QString, std::map<QString, long long>> STATUS{
        {"176", {{"1", 49}, {"3", 47}, {"7", 36}, {"9", 40}}},
        {"177", {{"8", 38}, {"4", 41}, {"12", 41}, {"11", 38}}},
        {"178", {{"2", 48}, {"3", 46}, {"15", 37}, {"14", 37}, {"5", 37}, {"4", 42}, {"12", 42}}},
        {"179", {{"1", 49}, {"9", 40}, {"7", 36}}},
        {"180", {{"1", 49}, {"9", 40}, {"7", 36}}}};
    // 176 is compared as a number
    const auto opcao = STATUS.find(plataforma::regras::inteiro(PSE) == 176 ? QStringLiteral("176") : PSE);
    // Apart from 176, options match as exact text, and so do the types.
    if (opcao == STATUS.end()) return 0;
    const auto tipo = opcao->second.find(IDtRMR);
    return tipo == opcao->second.end() ? 0 : tipo->second;
}

namespace {

// The unit's fields both item lists show, from the current row.
template <class Item>
void lerUnidade(const Recordset& rs, Item& i)
{
    // Works for any item type with these eight field names. Every query whose rows come here must
    // select all eight columns under these names, whichever table they come from.
    i.CTRL_INTERNO = rs["CTRL_INTERNO"].texto();
    i.SERIE_PECA = rs["SERIE_PECA"].texto();
    i.NOME_SETOR = rs["NOME_SETOR"].texto();
    i.SIT_ITEM = rs["SIT_ITEM"].texto();
    i.PN_CLIENTE = rs["PN_CLIENTE"].texto();
    i.CODIGO = rs["CODIGO"].texto();
    i.NOME_PRODUTO = rs["NOME_PRODUTO"].texto();
    i.OBSERVACAO = rs["OBSERVACAO"].texto();
}

}  // namespace

std::vector<ItemRmr> LISTAR_ITENS_RMR(const FiltroItensRmr& f)
{
    using V = FiltroItensRmr::Visao;
    const QString& t = f.IDtRMR;
    // where the unit is read from: the stock book or the service order
    const bool porUnidade = f.visao == V::MANUTENCAO || f.visao == V::NOTA;
    // The same type can be read from different tables depending on the view. Type 8 comes from the
    // service order in CONSULTA but from the stock book in the other views; type 5 comes from
    // stock in CONSULTA and ENVIO but from the service order in MANUTENCAO and NOTA; type 12 is
    // stock everywhere.
    const bool deEstoque = f.visao == V::CONSULTA ? (t == QLatin1String("5") || t == QLatin1String("12"))
                           : porUnidade           ? (t == QLatin1String("8") || t == QLatin1String("12"))
                                                  : estoque(t);
    // the unit's own situation and customer serial: none for the stock types
    const bool semSituacao = deEstoque || (porUnidade && t == QLatin1String("5"));
    // Values bind by position, so each condition below appends its question mark and pushes its
    // value in the same step. Separating or reordering the two would bind a value to the wrong
    // column.
    Parametros valores;
    // Both sources are joined under the alias B, so the product, part number and sector joins stay
    // the same for either. Where the unit has no situation or customer serial, NULL is selected
    // under the same column names, which lets the reading loop run without a branch. The left
    // joins keep an item whose unit or product is not found.
    QString sql = QStringLiteral(
                      "SELECT A.nENVIO, A.ITEM, A.SUBITEM, A.NR_OS, A.IDprod, A.OBSERVACAO, B.CTRL_INTERNO, "
                      "B.SERIE_PECA, ") +
                  (semSituacao ? QStringLiteral("NULL AS SERIAL_CLIENTE, NULL AS SIT_ITEM, ")
                               : QStringLiteral("B.SERIAL_CLIENTE, B.SIT_ITEM, ")) +
                  QStringLiteral(
                      "P.CODIGO, P.NOME_PRODUTO, PN.PN_CLIENTE, S.NOME_SETOR, A.SPS, Z.STATUS "
                      "FROM DEREC_RMR_RELDADOS A ") +
                  (deEstoque ? QStringLiteral("LEFT JOIN FISCAL_LFRELESTQVDA B ON B.IDProd = A.IDprod ")
                             : QStringLiteral("LEFT JOIN OS B ON B.NR_OS = A.NR_OS ")) +
                  QStringLiteral(
                      "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
                      "LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.CODPROD = B.CODPROD "
                      "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor "
                      "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                      "WHERE A.SIT_REG = 'E'");
    // CONSULTA and NOTA go by RMR, and only CONSULTA can be narrowed further to one send.
    // MANUTENCAO always goes by send. What remains is ENVIO, where the option decides between the
    // two keys.
    if (f.visao == V::CONSULTA || f.visao == V::NOTA) {
        sql += QStringLiteral(" AND A.RMR = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.RMR));
        if (f.visao == V::CONSULTA && !f.nENVIO.isEmpty()) {
            sql += QStringLiteral(" AND A.nENVIO = ?");
            valores.push_back(plataforma::regras::chaveDeBusca(f.nENVIO));
        }
    } else if (f.visao == V::MANUTENCAO || porEnvio(f.PSE)) {
        sql += QStringLiteral(" AND A.nENVIO = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.nENVIO));
    } else {
        sql += QStringLiteral(" AND A.RMR = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.RMR));
    }
    // A product without a sector has a NULL cSetor, which never equals the bound value, so its
    // items drop out here. MENSAGEM_SEM_ITENS_RMR looks for exactly that case when the list comes
    // out empty.
    if (f.visao == V::ENVIO && f.dPSS == QLatin1String("10") && f.nomeSetor != QLatin1String("TODOS") &&
        !f.cSetor.isEmpty()) {
        sql += QStringLiteral(" AND P.cSetor = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.cSetor));
    }
    // The part number comes from a left join, so this condition also removes items whose product
    // has no customer part number.
    if (f.visao != V::NOTA && !f.partNumber.isEmpty()) {
        sql += QStringLiteral(" AND PN.PN_CLIENTE = ?");
        valores.push_back(f.partNumber);
    }
    // Only ENVIO filters by status; zero skips the condition.
    if (const long long sps = f.visao == V::ENVIO ? STATUS_ITEM_DO_ENVIO(f.PSE, f.IDtRMR) : 0) {
        sql += QStringLiteral(" AND A.SPS = ?");
        valores.push_back(sps);
    }
    // The last branch serves both ENVIO and NOTA.
    sql += f.visao == V::CONSULTA     ? QStringLiteral(" ORDER BY A.nENVIO, A.ITEM, A.SUBITEM, A.NR_OS")
           : f.visao == V::MANUTENCAO ? QStringLiteral(" ORDER BY A.ITEM, A.SUBITEM, PN.PN_CLIENTE")
                                      : QStringLiteral(" ORDER BY A.NR_OS, A.ITEM, A.SUBITEM");
    Recordset rs = services::consultarMeridano(sql, valores);

    // With this mark, MARCA reads SIM on every row; without it, the column carries the send
    // number.
    const bool marcar = f.PRC == QLatin1String("97501") && f.PSE != QLatin1String("182");
    std::vector<ItemRmr> itens;
    for (; !rs.eof(); rs.moveNext()) {
        const Valor& os = rs["NR_OS"];
        ItemRmr i;
        i.consulta = f.visao == V::CONSULTA;
        i.nENVIO = rs["nENVIO"].texto();
        i.MARCA = marcar ? QStringLiteral("SIM") : i.nENVIO;
        // The item number is padded to two digits in CONSULTA and to three in the other views.
        i.ITEM = plataforma::texto::formatarTexto(rs["ITEM"].texto(),
                                                  i.consulta ? QStringLiteral("00") : QStringLiteral("000"));
        i.SUBITEM = plataforma::texto::formatarTexto(rs["SUBITEM"].texto(), QStringLiteral("000"));
        // Decided row by row from the data, not from deEstoque: a line without a service order is
        // identified by its IDprod.
        i.unidade = os.ehNulo() ? rs["IDprod"].texto() : os.texto();
        lerUnidade(rs, i);
        i.SERIAL_CLIENTE = rs["SERIAL_CLIENTE"].texto();
        i.STATUS = rs["STATUS"].texto();
        i.SPS = rs["SPS"].texto();
        itens.push_back(std::move(i));
    }
    return itens;
}

// The cell order is the column order of the grid. CONSULTA gives 13 cells, with the send number
// third; the other views give 14, with MARCA first and STATUS last. SPS is kept in the item but is
// not shown.
QStringList ItemRmr::celulas() const
{
    const QStringList dados{CTRL_INTERNO, SERIE_PECA,   NOME_SETOR, SIT_ITEM,      PN_CLIENTE,
                            CODIGO,       NOME_PRODUTO, OBSERVACAO, SERIAL_CLIENTE};
    if (consulta) return QStringList{ITEM, SUBITEM, nENVIO, unidade} + dados;
    return QStringList{MARCA, ITEM, SUBITEM, unidade} + dados + QStringList{STATUS};
}

// Builds the text for an empty listing but does not check that it is empty; that is up to the
// caller. When the sector filter may be the cause, it names the first product without a sector;
// otherwise the plain message is returned. Stock types leave early because the query below reaches
// the product through the service order.
QString MENSAGEM_SEM_ITENS_RMR(const FiltroItensRmr& f)
{
    const QString semItens = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");
    // the sector narrows only a send to the laboratory with a sector chosen
    if (f.visao != FiltroItensRmr::Visao::ENVIO || porEnvio(f.PSE) || f.dPSS != QLatin1String("10") ||
        f.nomeSetor == QLatin1String("TODOS") || f.cSetor.isEmpty() || estoque(f.IDtRMR))
        return semItens;
    Parametros valores{plataforma::regras::chaveDeBusca(f.RMR)};
    QString sql = QStringLiteral(
        "SELECT P.CODPROD, P.CODIGO, P.NOME_PRODUTO FROM DEREC_RMR_RELDADOS A "
        "JOIN OS B ON B.NR_OS = A.NR_OS JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
        "WHERE A.SIT_REG = 'E' AND A.RMR = ? AND P.cSetor IS NULL");
    // The same status condition as in the listing, so the product named is one that the send would
    // otherwise have considered.
    if (const long long sps = STATUS_ITEM_DO_ENVIO(f.PSE, f.IDtRMR)) {
        sql += QStringLiteral(" AND A.SPS = ?");
        valores.push_back(sps);
    }
    sql += QStringLiteral(" ORDER BY A.ITEM, A.SUBITEM LIMIT 1");
    const Recordset rs = services::consultarMeridano(sql, valores);
    if (rs.eof()) return semItens;
    return semItens + QStringLiteral(" - O PRODUTO ") + rs["CODPROD"].texto() + QStringLiteral("-") +
           rs["CODIGO"].texto() + QStringLiteral(" ") + rs["NOME_PRODUTO"].texto() +
           QStringLiteral(
               " NÃO TEM SETOR NO CADASTRO DE PRODUTOS ,POR FAVOR ATUALIZE O SETOR DO PRODUTO PARA "
               "ENVIA-LO AO SETOR ") +
           f.nomeSetor;
}

QStringList ItemLiberacaoRmr::celulas() const
{
    return {ITEM,       SUBITEM,    liberado ? QStringLiteral("LIBERADO") : QStringLiteral("AG.LIBERAR"),
            NR_OS,      CTRL_INTERNO, SERIE_PECA, NOME_SETOR, SIT_ITEM, PN_CLIENTE, CODIGO, NOME_PRODUTO, OBSERVACAO};
}

// Only one of the two keys is used: nENVIO when porEnvio is true, RMR otherwise, and the other is
// ignored. Here porEnvio is the parameter and hides the function of the same name. Units are read
// from the service order only, so a line without one keeps its place with no unit data.
std::vector<ItemLiberacaoRmr> LISTAR_ITENS_LIBERACAO_RMR(long long RMR, long long nENVIO, bool porEnvio)
{
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT D.ITEM, D.SUBITEM, D.NR_OS, D.SPS, D.OBSERVACAO, O.CTRL_INTERNO, O.SERIE_PECA, "
                       "O.SIT_ITEM, P.CODIGO, P.NOME_PRODUTO, P1.PN_CLIENTE, S.NOME_SETOR "
                       "FROM DEREC_RMR_RELDADOS D "
                       "LEFT JOIN OS O ON O.NR_OS = D.NR_OS "
                       "LEFT JOIN sis_produto P ON P.CODPROD = O.CODPROD "
                       "LEFT JOIN sis_produto_pncliente P1 ON P1.CODPROD = O.CODPROD "
                       "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = P.cSetor WHERE ") +
            (porEnvio ? QStringLiteral("D.nENVIO = ?") : QStringLiteral("D.RMR = ?")) +
            QStringLiteral(" ORDER BY D.ITEM, D.SUBITEM, D.NR_OS"),
        {porEnvio ? nENVIO : RMR});
    std::vector<ItemLiberacaoRmr> itens;
    for (; !rs.eof(); rs.moveNext()) {
        const Valor& sps = rs["SPS"];
        ItemLiberacaoRmr i;
        i.ITEM = rs["ITEM"].texto();
        i.SUBITEM = rs["SUBITEM"].texto();
        i.NR_OS = rs["NR_OS"].texto();
        lerUnidade(rs, i);
        // Status 999 is what counts as released. A null or any other status shows as AG.LIBERAR,
        // and the null test comes first so that no number is read from a null.
        i.liberado = !sps.ehNulo() && sps.inteiro() == 999;
        itens.push_back(std::move(i));
    }
    return itens;
}

std::vector<LinhaNumerada> LISTAR_ENVIOS_DO_RMR(long long RMR, bool dataPrimeiro)
{
    // The explicit IS NULL is needed because in SQL a comparison of NULL with 'X' is not true, and
    // sends with no SIT_REG would otherwise vanish along with the cancelled ones.
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT A.nENVIO, A.RMR, A.QTDE, A.DT_EVP, A.HR_EVP, A.CF_EVP, A.DT_LDP, A.HR_LDP, A.CF_LDP, "
            "D.DESTINO_PSS, "
            "T.TIPO_ENTREGA, "
            "S.NOME_SETOR, UE.NOME AS NOME_ENVIO, UL.NOME AS NOME_LIBERACAO, Z.STATUS FROM DEREC_RMR_POSICAO A "
            "LEFT JOIN ztr_protocolo_destino D ON D.dPSS = A.dPSS "
            "LEFT JOIN ztr_protocolo_envio_tipoentrega T ON T.IDtENTREGA = A.IDtENTREGA "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.cSetor = A.cSetor "
            "LEFT JOIN sis_srs_usuario UE ON UE.CUS = A.CF_EVP "
            "LEFT JOIN sis_srs_usuario UL ON UL.CUS = A.CF_LDP "
            "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
            "WHERE A.RMR = ? AND (A.SIT_REG IS NULL OR A.SIT_REG <> 'X') ORDER BY A.nENVIO"),
        {RMR});
    std::vector<LinhaNumerada> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        const QString destino = rs["DESTINO_PSS"].ehNulo()
                                    ? QString()
                                    : rs["DESTINO_PSS"].texto() + QStringLiteral(" / ") + rs["NOME_SETOR"].texto();
        // Formats one step of the current row in one of two layouts: date-hour - user code when
        // dataPrimeiro is set, or user name-date - hour when it is not. It reads rs by reference,
        // so it must be called before the recordset moves on.
        const auto passo = [&](const char* dt, const char* hr, const char* nome, const char* codigo) {
            return dataPrimeiro ? TEXTO_DATA(rs[dt]) + QStringLiteral("-") + TEXTO_HORA(rs[hr]) +
                                      QStringLiteral(" - ") + rs[codigo].texto()
                                : rs[nome].texto() + QStringLiteral("-") + TEXTO_DATA(rs[dt]) + QStringLiteral(" - ") +
                                      TEXTO_HORA(rs[hr]);
        };
        // The send step stays blank unless both its date and hour are present, while the release
        // step needs only its date.
        const QString envio = rs["DT_EVP"].ehNulo() || rs["HR_EVP"].ehNulo()
                                  ? QString()
                                  : passo("DT_EVP", "HR_EVP", "NOME_ENVIO", "CF_EVP");
        const QString liberacao =
            rs["DT_LDP"].ehNulo() ? QString() : passo("DT_LDP", "HR_LDP", "NOME_LIBERACAO", "CF_LDP");
        // The send number labels the row and is not among its seven cells. A send with no quantity
        // recorded shows 1.
        linhas.push_back(
            {rs["nENVIO"].texto(),
             {rs["RMR"].texto(), destino, envio, rs["QTDE"].ehNulo() ? QStringLiteral("1") : rs["QTDE"].texto(),
              rs["TIPO_ENTREGA"].texto(), liberacao, rs["STATUS"].texto()}});
    }
    return linhas;
}

QStringList ItemNotaEntrada::celulas() const
{
    return {ITEM, CODPROD, QTDE, CODIGO, NOME_PRODUTO, PN_CLIENTE};
}

// With soAtivos only lines marked E are listed; without it, everything except X, including lines
// with no mark. Adding 0 to ITEM makes it sort as a number, so item 10 follows item 9 and not item
// 1. When several invoices belong to the RMR, their lines interleave by item number and NR_FISCAL
// settles ties.
std::vector<ItemNotaEntrada> LISTAR_ITENS_NOTA_ENTRADA(long long RMR, bool soAtivos)
{
    Recordset rs = services::consultarMeridano(
        QStringLiteral(
            "SELECT R.ITEM, R.CODPROD, R.qCom, P.CODIGO, P.NOME_PRODUTO, PN.PN_CLIENTE FROM FISCAL_ARQLF_RELNOTA R "
            "INNER JOIN FISCAL_ARQLF_ARQENTRADA E ON E.NR_FISCAL = R.NR_FISCAL "
            "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = R.CODPROD "
            "LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.CODPROD = R.CODPROD "
            "WHERE E.RMR = ? AND ") +
            (soAtivos ? QStringLiteral("R.SIT_REG = 'E'") : QStringLiteral("(R.SIT_REG IS NULL OR R.SIT_REG <> 'X')")) +
            QStringLiteral(" ORDER BY R.ITEM + 0, R.NR_FISCAL"),
        {RMR});
    std::vector<ItemNotaEntrada> itens;
    // The fields are filled by position and all six are text, so a swapped pair would still
    // compile; QTDE takes its value from qCom.
    for (; !rs.eof(); rs.moveNext())
        itens.push_back({rs["ITEM"].texto(), rs["CODPROD"].texto(), rs["qCom"].texto(), rs["CODIGO"].texto(),
                         rs["NOME_PRODUTO"].texto(), rs["PN_CLIENTE"].texto()});
    return itens;
}

// Answers SIM with the sector code when every item has the same sector, and NAO with no code as
// soon as one has none or a different one: LAB, LAB gives SIM, and LAB, LAB, EXP gives NAO at the
// third row. With no items the result is a SetorItens as constructed. A STATUS of zero considers
// items of every status.
SetorItens VERIFICAR_SETOR_ITENS_RMR(long long RMR, long long STATUS)
{
    Parametros valores{RMR};
    QString sql = QStringLiteral(
        "SELECT P.cSetor, P1.NOME_SETOR FROM DEREC_RMR_RELDADOS A LEFT JOIN OS B ON B.NR_OS = A.NR_OS "
        "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN sis_rs_empresa_diretoria_depto_setor P1 ON P1.cSetor = P.cSetor WHERE A.RMR = ?");
    if (STATUS) {
        sql += QStringLiteral(" AND A.SPS = ?");
        valores.push_back(STATUS);
    }
    sql += QStringLiteral(" ORDER BY A.ITEM, A.SUBITEM");
    Recordset rs = services::consultarMeridano(sql, valores);
    SetorItens r;
    if (rs.eof()) return r;
    if (rs["NOME_SETOR"].ehNulo()) return {QStringLiteral("NAO"), {}};
    const QString setor = rs["NOME_SETOR"].texto();
    r = {QStringLiteral("SIM"), rs["cSetor"].texto()};
    // Sectors are compared by name, and the code returned is that of the first item.
    for (rs.moveNext(); !rs.eof(); rs.moveNext())
        if (rs["NOME_SETOR"].ehNulo() || rs["NOME_SETOR"].texto() != setor) return {QStringLiteral("NAO"), {}};
    return r;
}

// Returns an empty text when the user may release, otherwise the message to show. SETOR is written
// only after the access and CTRL QUALIDADE checks, so on those earlier returns it keeps the value
// the caller passed in.
QString VERIFICAR_ACESSO_LIBERACAO_RMR(long long CUS, const QString& NOME_SETOR, QString& SETOR)
{
    const QString SEM_PERMISSAO = QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR");
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the user's live access rows as they stand at the step, as the login and the menus read them:
    // a cancelled row counts no more, a deleted one is gone, and of two live rows the strictest
    // decides (a right counts only when each live restricted row grants it). Inside the step's unit
    // of work the rows are read under a shared lock, so that a change of them waits for the step.
    G_SQL = QStringLiteral(
        "SELECT NIVEL_ACESSO, P_LRMR, N_SUP FROM SISINI_ACESSO WHERE CUS = ? AND SIT_REG = 'E' LOCK IN SHARE MODE");
    core::CERTIFICAR_LINHA(QStringLiteral("SISINI_ACESSO"), {CUS});
    // Both rights start true because each restricted row can only take them away: rows with P_LRMR
    // S and N leave libera false. They mean something only when restrito is set, so restrito is
    // tested before either of them. One restricted row is enough to restrict a user who also has
    // an unrestricted one.
    bool temAcesso = false, restrito = false, libera = true, supervisor = true;
    G_CONEXAO.percorrer(G_SQL, {CUS}, [&](const Recordset& acesso) {
        temAcesso = true;
        if (acesso["NIVEL_ACESSO"].texto() != QLatin1String("RESTRITO")) return;
        restrito = true;
        libera = libera && acesso["P_LRMR"].texto() == QLatin1String("S");
        supervisor = supervisor && acesso["N_SUP"].texto() == QLatin1String("S");
    });
    // every user logs in through a live account row: a session without one had its account
    // cancelled or deleted since, and releases nothing
    if (!temAcesso) return MSG_ACESSO_RMR_FORA_DE_VIGOR;

    // This sector is recognised by name and never looked up. A restricted user needs both the
    // release right and the supervisor mark here, and no department is compared.
    if (NOME_SETOR == QLatin1String("CTRL QUALIDADE")) {
        if (!restrito) return {};
        if (!libera) return SEM_PERMISSAO;
        if (!supervisor) return QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR -CTRLQ QUALIDADE -GARANTIA");
        return {};
    }
    G_SQL = QStringLiteral(
        "SELECT SETOR, cDepto FROM sis_rs_empresa_diretoria_depto_setor WHERE NOME_SETOR = ? "
        "AND COALESCE(SIT_REG, 'E') = 'E' LIMIT 1");
    const Recordset setor = G_CONEXAO.consultar(G_SQL, {NOME_SETOR});
    // Set before the test on restrito, so the caller also receives it for unrestricted users; 0
    // stands for a sector that was not found.
    SETOR = setor.eof() ? QStringLiteral("0") : setor["SETOR"].texto();
    // production control takes the material from any sector: a sector of its department
    const bool producao = !setor.eof() && plataforma::Codigo::lido(setor["cDepto"].texto()) == CDEPTO_CTRLP;
    if (!restrito) return {};
    if (!libera) return SEM_PERMISSAO;
    // the employee row of the user himself, whether he has an access row or not
    G_SQL = QStringLiteral("SELECT SETOR FROM SIS_FUNCIONARIO WHERE CF = ? LIMIT 1");
    const Recordset funcionario = G_CONEXAO.consultar(G_SQL, {CUS});
    // The employee's SETOR is compared as text with that of the target sector: 7 against 4 is
    // refused, unless the target belongs to production control.
    if (!funcionario.eof() && !producao && funcionario["SETOR"].texto() != SETOR)
        return QStringLiteral("USUARIO NÃO TEM A PERMISSÃO PARA LIBERAR RMR - DESTE DEPARTAMENTO");
    return {};
}

}  // namespace receiving
