/*
 * Takes units awaiting dispatch out to a supplier: it lists them by filter, finds the supplier and
 * its freight defaults, decides account, next status and packing, saves the dispatch and prints
 * its sheet. The rules only answer values or refusal texts and write nothing; the caller puts the
 * chosen status into the lot before saving. GRAVAR_ENVIO_CTRLEPF is the entry for saving and runs
 * the other writers in one unit of work: status check, order positions, dispatch row, then the
 * records that carry the dispatch's number. The lookups near the end turn the first row of a
 * reader into a plain record, or answer nothing when there is none.
 */
#include "envio_ctrlepf.h"
#include "codigos.h"
#include "leitura_ctrlepf.h"

#include "ctrlepf.h"
#include "ocf_ctrlepf.h"
#include "remessa_ctrlepf.h"

#include "core/conexao.h"
#include "core/consultas.h"
#include "core/passo_guardado.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"
#include "platform/regras_status.h"
#include "platform/sonda.h"
#include "platform/sistema.h"
#include "platform/texto.h"
#include "services/interno.h"
#include "services/meridano.h"
#include "services/registro_ctrlepf.h"
#include "services/relatorio.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace external_repair {

// the next-status rule of this file, for the status checks and the sweeps (platform/regras_status.h)
TALVEXO_REGRA_DE_STATUS("the dispatch's rule", "STATUS_ENVIO", {"external repair"});

// ---------------------------------------------------------------------------------------------
// Readers

plataforma::Status STATUS_A_ENVIAR(const QString& PSE)
{
    // The workshop's process works on records awaiting dispatch; every other process gets those
    // awaiting the remittance note. The list shows only records standing at this one status.
    return PSE == PSE_OFICINA.texto() ? SPS_AGUARDA_ENVIO : SPS_AGUARDA_NOTA_REMESSA;
}

namespace {

// The live records of the filters, each once: its type's short code, its customer, product and
// serials from the first return-note item of its order (CTRLEPF, NR_CTRLEPF, RAZAO_SOCIAL, NR_OS,
// PN_CLIENTE (the product's first), CODPROD, NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA,
// SERIAL_CLIENTE, SIT_ITEM).
Recordset LER_UNIDADES_A_ENVIAR(const FiltroEnvio& f)
{
    // the first return-note item of each order, so that a record is listed once
    QString sql = QStringLiteral(
        "SELECT A.NR_CTRLEPF, A.IDtCTRLEPF, A.NR_OS, A.SPS, A1.TIPO_CTRLEPF, A1.CTRLEPF, B.CTRL_INTERNO, "
        "B.SERIE_PECA, B.CCSP, B.CODPROD, B.CMZ AS CMZ_ITEM, B.NR_NFE, B.DT_NFE, C.SIT_ITEM, C.SERIAL_CLIENTE, "
        "R.CRS, R.RAZAO_SOCIAL, P.NOME_PRODUTO, P.CODIGO, Z.STATUS, "
        "(SELECT PN.PN_CLIENTE FROM sis_produto_pncliente AS PN WHERE PN.CODPROD = C.CODPROD "
        " ORDER BY PN.cPNCLIENTE LIMIT 1) AS PN_CLIENTE "
        "FROM os_ctrlepf AS A "
        "LEFT JOIN os_ctrlepf_idtipo AS A1 ON A1.IDtCTRLEPF = A.IDtCTRLEPF "
        "LEFT JOIN (SELECT I.*, ROW_NUMBER() OVER (PARTITION BY I.NR_OS ORDER BY I.NR_FISCAL, I.ITEM, I.IDRNF) "
        "           AS ORDEM_ITEM FROM fiscal_lfrelretorno AS I) AS B ON B.NR_OS = A.NR_OS AND B.ORDEM_ITEM = 1 "
        "LEFT JOIN os AS C ON C.NR_OS = A.NR_OS "
        "LEFT JOIN sis_rs_cliente AS R ON R.CRS = B.CRS "
        "LEFT JOIN sis_produto AS P ON P.CODPROD = C.CODPROD "
        "LEFT JOIN ztr_status AS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.SPS = ?");
    // The values are bound by position, the status first. Each filter below that adds a question
    // mark to the text must push its value in the same step, or the later values shift to the
    // wrong condition.
    Parametros valores{STATUS_A_ENVIAR(f.PSE).valor()};
    if (f.comCliente) {
        // With "MATRIZ + FILIAL" the customer is matched by CMZ, so the rows that share this key
        // come together; otherwise only the one CRS is matched. An empty key adds no condition,
        // and the list then covers all customers.
        if (f.TIPOCST_RS == QLatin1String("MATRIZ + FILIAL")) {
            if (!f.CMZ.isEmpty()) {
                sql += QStringLiteral(" AND B.CMZ = ?");
                valores.push_back(plataforma::regras::chaveDeBusca(f.CMZ));
            }
        } else if (!f.CRS.isEmpty()) {
            sql += QStringLiteral(" AND B.CRS = ?");
            valores.push_back(plataforma::regras::chaveDeBusca(f.CRS));
        }
    }
    // Both an empty code and "0" mean no product filter. The condition stands on the joined
    // return-note item, so once it is set a record whose order has no such item drops out,
    // although the join alone would keep it. The customer filters above have the same effect.
    if (!f.CODPROD.isEmpty() && f.CODPROD != QLatin1String("0")) {
        sql += QStringLiteral(" AND B.CODPROD = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.CODPROD));
    }
    if (!f.IDtCTRLEPF.isEmpty()) {
        sql += QStringLiteral(" AND A.IDtCTRLEPF = ?");
        valores.push_back(plataforma::regras::chaveDeBusca(f.IDtCTRLEPF));
    }
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS")) {
        sql += QStringLiteral(" AND C.SIT_ITEM = ?");
        valores.push_back(f.SIT_ITEM);
    }
    // The captions are compared exactly, accents included, and the record number breaks ties so
    // that equal dates or products keep a steady order. Another text adds no ORDER BY, and the
    // rows then come in no promised order.
    if (f.ORDEM == QStringLiteral("Data de Emissão")) sql += QStringLiteral(" ORDER BY A.DT_EM, A.NR_CTRLEPF");
    else if (f.ORDEM == QStringLiteral("Ordem de Serviço")) sql += QStringLiteral(" ORDER BY A.NR_OS, A.NR_CTRLEPF");
    else if (f.ORDEM == QStringLiteral("Codigo do Produto")) sql += QStringLiteral(" ORDER BY C.CODPROD, A.NR_CTRLEPF");
    return services::consultarMeridano(sql, valores);
}

}  // namespace

QStringList UnidadeAEnviar::celulas() const
{
    // The cells are positional and all texts: a change of order here must go together with the
    // grid's columns.
    return {CTRLEPF,      NR_CTRLEPF,   RAZAO_SOCIAL, NR_OS,          PN_CLIENTE, CODPROD,
            NOME_PRODUTO, CTRL_INTERNO, SERIE_PECA,   SERIAL_CLIENTE, SIT_ITEM};
}

std::vector<UnidadeAEnviar> UNIDADES_A_ENVIAR(const FiltroEnvio& filtro)
{
    std::vector<UnidadeAEnviar> unidades;
    for (Recordset rs = LER_UNIDADES_A_ENVIAR(filtro); !rs.eof(); rs.moveNext()) {
        const auto t = [&rs](const char* coluna) { return rs[coluna].texto(); };
        // The values fill the struct by position, so this list follows the order in which
        // UnidadeAEnviar declares its fields.
        unidades.push_back({t("CTRLEPF"), t("NR_CTRLEPF"), t("RAZAO_SOCIAL"), t("NR_OS"), t("PN_CLIENTE"), t("CODPROD"),
                            t("NOME_PRODUTO"), t("CTRL_INTERNO"), t("SERIE_PECA"), t("SERIAL_CLIENTE"), t("SIT_ITEM")});
    }
    return unidades;
}

namespace {

// The supplier named RAZAO_SOCIAL (never a branch row) with its outgoing-freight defaults and
// their texts: CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, ModFrete, MODALIDADE_FRETE, cFrete,
// NOME_FRETE, IDtCTRLS, TIPO_CTRLS, cTP, TRANSPORTADORA, TTCM, TIPO_COLETA. No row: no supplier.
Recordset LER_FORNECEDOR_ENVIO(const QString& RAZAO_SOCIAL)
{
    // A null SIT_REG counts as live through COALESCE. The null test on IDcRS is needed because in
    // SQL NULL <> 4 is not true, and such a supplier would otherwise be left out. The freight
    // tables are left joins, so a supplier without defaults is still found. When several share the
    // name, the order by CRS puts the lowest code first, and that is the row the caller takes.
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT F.CRS, F.IDtRS, F.IDcRS, F.CMZ, F.RAZAO_SOCIAL, D.ModFrete, M.MODALIDADE_FRETE, D.cFrete, "
            "T.NOME_FRETE, D.IDtCTRLS, S.TIPO_CTRLS, D.cTP, TP.RAZAO_SOCIAL AS TRANSPORTADORA, D.TTCM, K.TIPO_COLETA "
            "FROM sis_rs_fornecedor AS F "
            "LEFT JOIN sis_rs_fornecedor_fiscal_frete_saida AS D ON D.cRS = F.CRS "
            "LEFT JOIN sis_transporte_modfrete AS M ON M.ModFrete = D.ModFrete "
            "LEFT JOIN sis_transporte_frete AS T ON T.cFRETE = D.cFrete "
            "LEFT JOIN sis_rs_transportadora AS TP ON TP.CRS = D.cTP "
            "LEFT JOIN derec_ctrls_idtipo AS S ON S.IDtCTRLS = D.IDtCTRLS "
            "LEFT JOIN derec_ctrls_ttcm AS K ON K.TTCM = D.TTCM "
            "WHERE F.RAZAO_SOCIAL = ? AND COALESCE(F.SIT_REG, 'E') = 'E' AND (F.IDcRS IS NULL OR F.IDcRS <> 4) "
            "ORDER BY F.CRS"),
        {RAZAO_SOCIAL});
}

}  // namespace

namespace {

// A supplier by code (a branch included): CRS, RAZAO_SOCIAL, NOME_FILIAL, CMZ, IDtRS, IDcRS.
Recordset LER_FORNECEDOR_CODIGO(long long CRS)
{
    // Unlike the search by name, there is no condition on SIT_REG or IDcRS here, so a code is
    // found whatever its situation.
    return services::consultarMeridano(
        QStringLiteral("SELECT CRS, RAZAO_SOCIAL, NOME_FILIAL, CMZ, IDtRS, IDcRS FROM sis_rs_fornecedor "
                       "WHERE CRS = ? ORDER BY IDcRS"),
        {CRS});
}

}  // namespace

namespace {

// Only the fixed condition text is put into the statement; the typed text itself is bound. The
// condition's question mark comes before the one of P.TC, hence the order of the two values: the
// text, then "E" for commerce or "S" for the rest.
Recordset LER_PRODUTO_ENVIO(BuscaProduto busca, const QString& TEXTO, bool comercio)
{
    const QString condicao = busca == BuscaProduto::Codigo ? QStringLiteral("P.CODIGO = ?")
                             : busca == BuscaProduto::Nome ? QStringLiteral("P.NOME_PRODUTO = ?")
                                                           : QStringLiteral("PN.PN_CLIENTE = ?");
    // The join gives a row per customer part number. Searched by code or name, the first row
    // carries the product's first part number by cPNCLIENTE; searched by part number, only rows
    // with the matching one remain.
    return services::consultarMeridano(
        QStringLiteral("SELECT P.CODPROD, P.CODIGO, P.NOME_PRODUTO, PN.PN_CLIENTE FROM sis_produto AS P "
                       "LEFT JOIN sis_produto_pncliente AS PN ON PN.CODPROD = P.CODPROD "
                       "WHERE P.SIT_REG = 'E' AND %1 AND P.TC = ? ORDER BY P.CODPROD, PN.cPNCLIENTE")
            .arg(condicao),
        {TEXTO, comercio ? QStringLiteral("E") : QStringLiteral("S")});
}

}  // namespace

// Only live records count, in record order; a dispatch without such records gives an empty list,
// not an error.
QStringList REGISTROS_DO_ENVIO(long long NR_ENVIO)
{
    QStringList registros;
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT NR_CTRLEPF FROM os_ctrlepf WHERE NR_ENVIO = ? AND SIT_REG = 'E' ORDER BY NR_CTRLEPF"),
        {NR_ENVIO});
    for (; !rs.eof(); rs.moveNext()) registros << rs["NR_CTRLEPF"].texto();
    return registros;
}

std::vector<ItemDoEnvio> ITENS_DO_ENVIO(long long NR_ENVIO)
{
    std::vector<ItemDoEnvio> itens;
    // The subquery takes one part number, the smallest, so that a product with several of them
    // does not repeat its unit on the sheet. Order and product are left joins: a record stays
    // listed even when one of them has no row.
    Recordset rs = services::consultarMeridano(
        QStringLiteral("SELECT C.NR_CTRLEPF, C.NR_OS, P.CODIGO, P.NOME_PRODUTO, "
                       "(SELECT MIN(PN.PN_CLIENTE) FROM sis_produto_pncliente AS PN WHERE PN.CODPROD = O.CODPROD) "
                       "AS PN_CLIENTE, "
                       "O.CTRL_INTERNO, O.SERIE_PECA FROM os_ctrlepf AS C LEFT JOIN os AS O ON O.NR_OS = C.NR_OS "
                       "LEFT JOIN sis_produto AS P ON P.CODPROD = O.CODPROD "
                       "WHERE C.NR_ENVIO = ? AND C.SIT_REG = 'E' ORDER BY C.NR_CTRLEPF"),
        {NR_ENVIO});
    for (; !rs.eof(); rs.moveNext())
        itens.push_back({rs["NR_CTRLEPF"].texto(), rs["NR_OS"].texto(), rs["CODIGO"].texto(),
                         rs["NOME_PRODUTO"].texto(), rs["PN_CLIENTE"].texto(), rs["CTRL_INTERNO"].texto(),
                         rs["SERIE_PECA"].texto()});
    return itens;
}

// ---------------------------------------------------------------------------------------------
// Rules

QString CONTA_DA_UNIDADE(const QString& IDtCTRLEPF, long long CODPROD, long long CRS, long long CMZ,
                         const QString& atual)
{
    // Only type 1 depends on a contract: the supplier's contract is found first, then the account
    // of the product under it. Types 3 and 4 have fixed accounts, "4" and "6", whatever the
    // supplier, and any other type keeps the account passed in.
    if (IDtCTRLEPF == QLatin1String("1")) {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        const ContratoFornecedor contrato = BUSCAR_CONTRATO_FORNECEDOR(QString::number(CRS), QString::number(CMZ));
        return QString::number(BUSCAR_CONTRATO_PRODUTO(contrato, CODPROD).cCSF);
    }
    if (IDtCTRLEPF == QLatin1String("3")) return QStringLiteral("4");
    if (IDtCTRLEPF == QLatin1String("4")) return QStringLiteral("6");
    return atual;
}

// Words the refusal only; it does not test whether the product has a price. The caller must
// already know that the unit cannot go out under a contract, since the second text is the answer
// for every case the first does not cover.
QString RECUSA_SEM_CONTRATO(long long CODPROD, long long CRS, long long CMZ, const QString& NR_OS,
                            const QString& PRODUTO, const QString& FORNECEDOR)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    const ContratoFornecedor contrato = BUSCAR_CONTRATO_FORNECEDOR(QString::number(CRS), QString::number(CMZ));
    // The cause lies with the supplier when there is no contract number or when the contract's
    // account is not 1; the product is named only when neither holds.
    if (contrato.NR_CTRATO == 0 || contrato.cCSF != 1)
        return QStringLiteral("O FORNECEDOR ") + FORNECEDOR +
               QStringLiteral(" NÃO TEM CONTRATO ATIVO COM PREÇO POR PRODUTO - A ORDEM DE SERVIÇO ") + NR_OS +
               QStringLiteral(
                   " SO PODE SER ENVIADA A UM FORNECEDOR COM CONTRATO ,POR FAVOR ESCOLHA OUTRO FORNECEDOR "
                   "OU CADASTRE O CONTRATO DO FORNECEDOR");
    return QStringLiteral("O PRODUTO ") + QString::number(CODPROD) + QLatin1Char('-') + PRODUTO +
           QStringLiteral(" DA ORDEM DE SERVIÇO ") + NR_OS + QStringLiteral(" NÃO TEM PREÇO NO CONTRATO ") +
           QString::number(contrato.NR_CTRATO) + QStringLiteral(" DO FORNECEDOR ") + FORNECEDOR +
           QStringLiteral(" ,POR FAVOR CADASTRE O PREÇO DO PRODUTO NO CONTRATO OU ESCOLHA OUTRO FORNECEDOR");
}

ProximoStatus STATUS_ENVIO(const QString& PROCESSO, const plataforma::CodigoLido<plataforma::Conta>& cCSF,
                           const QString& OCF)
{
    using plataforma::sonda::igual;
    // an RMA goes out to the supplier as an outsourcing does, without purchase order
    if (igual("PROCESSO", PROCESSO, QStringLiteral("AUTORIZAR RMA"))) return {QStringLiteral("382"), {}};
    // A step that sends nothing out gets an empty status and a refusal text, so the caller has to
    // look at the refusal before it saves.
    if (!igual("PROCESSO", PROCESSO, QStringLiteral("ENVIAR OFICINA")))
        return {{},
                QStringLiteral("O PASSO %1 NÃO ENVIA O CTRLEPF - NADA FOI GRAVADO: USE \"Terceriza\"").arg(PROCESSO)};
    const bool contrato = cCSF == CONTA_COM_CONTRATO;
    const bool ordem = igual("OCF", OCF, QStringLiteral("S"));
    // Both conditions are needed for 770: the contract account with OCF "S" gives 770, while the
    // same account without the order, or another account with it, gives 382.
    return {contrato && ordem ? QStringLiteral("770") : QStringLiteral("382"), {}};
}

// Packing type 1 takes one volume per unit, so 3 units need exactly 3 volumes. Every other type
// groups units and needs fewer volumes than units: for 3 units, 2 volumes pass and 3 do not.
bool VOLUMES_VALIDOS(const QString& IDtEMB, const QString& QTD_VOL, const QString& QTD_IPRNF)
{
    // the count typed: a text that is no whole number fits no packing
    const std::optional<long long> lidos = plataforma::regras::inteiro(QTD_VOL);
    if (!lidos) return false;
    const long long volumes = *lidos;
    // A unit count that cannot be read is taken as 0, and then no positive number of volumes
    // passes for either kind of packing.
    const long long unidades = texto::lerInteiro(QTD_IPRNF).value_or(0);
    return IDtEMB == QLatin1String("1") ? volumes == unidades : volumes < unidades;
}

// The decision is left to VOLUMES_VALIDOS, so that check and message cannot disagree; the rest
// only finds the cause to name. An empty answer means the volumes are accepted.
QString RECUSA_VOLUMES(const QString& IDtEMB, const QString& TIPO_EMB, const QString& QTD_VOL, const QString& QTD_IPRNF)
{
    if (VOLUMES_VALIDOS(IDtEMB, QTD_VOL, QTD_IPRNF)) return {};
    QString causa;
    // The count is parsed again because the check answers only yes or no, and a text that is no
    // number needs another message than a wrong number.
    if (!plataforma::regras::inteiro(QTD_VOL)) {
        causa = QStringLiteral("A QTDE DE VOLUME \"%1\" NÃO É UM NÚMERO INTEIRO").arg(QTD_VOL);
    } else {
        // The packing's code stands in when its name is empty, so the message still says which
        // packing was meant.
        const QString embalagem = TIPO_EMB.isEmpty() ? IDtEMB : TIPO_EMB;
        // Type 1 with 3 units and 2 volumes ends in ": 3 UNIDADE(S), 2 VOLUME(S) INFORMADO(S)"
        // after the sentence asking for one volume per unit.
        causa = (IDtEMB == QLatin1String("1")
                     ? QStringLiteral("A EMBALAGEM %1 PEDE UM VOLUME POR UNIDADE")
                     : QStringLiteral("A EMBALAGEM %1 AGRUPA AS UNIDADES EM MENOS VOLUMES QUE UNIDADES"))
                    .arg(embalagem) +
                QStringLiteral(": %1 UNIDADE(S), %2 VOLUME(S) INFORMADO(S)")
                    .arg(QString::number(texto::lerInteiro(QTD_IPRNF).value_or(0)), QTD_VOL.trimmed());
    }
    return QStringLiteral("Por Favor Verique ,a Qtde de Volume e o Tipo de Embalagem ,Não e Valido - ") + causa;
}

QString SITUACAO_DO_ENVIO(const QString& SIT_ITEM)
{
    // The comparison is exact: an empty situation, or "ok" in small letters, gives "DIVERGE".
    return SIT_ITEM == QLatin1String("OK") ? QStringLiteral("NORMAL") : QStringLiteral("DIVERGE");
}

// ---------------------------------------------------------------------------------------------
// Writers

namespace {

}  // namespace

// Writes the dispatch's own row and answers its number. It opens no unit of work itself:
// GRAVAR_ENVIO_CTRLEPF calls it inside its own, so that the row does not stand without its units.
long long GRAVAR_OS_CTRLEPF_ENVIO(const LoteEnvio& l)
{
    // The moment is read once, so date and time belong together even when the save runs across
    // midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    // Seventeen values fill eighteen columns, because SIT_REG is written as 'E' in the statement
    // itself. A column added to the list needs its question mark and its value at the same place.
    const long long numero = services::inserirMeridano(
        QStringLiteral(
            "INSERT INTO OS_CTRLEPF_ENVIO (IDtCTRLEPF, SIT_ECTRLEPF, IDtRS, CRS, CMZ, ModFrete, cFrete, cTP, IDtCTRLS, "
            "IDtEMB, QTD_VOL, TTCM, CUS, DT_EM, HR_EM, SPS, SIT_REG, OBSERVACAO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?, "
            "?, ?, ?, ?, ?, 'E', ?)"),
        {plataforma::regras::codigoOuNulo(l.IDtCTRLEPF), plataforma::regras::textoOuNulo(l.SIT_ECTRLEPF),
         plataforma::regras::codigoOuNulo(l.IDtRS), plataforma::regras::codigoOuNulo(l.CRS),
         plataforma::regras::codigoOuNulo(l.CMZ), plataforma::regras::codigoOuNulo(l.ModFrete),
         plataforma::regras::codigoOuNulo(l.cFrete), plataforma::regras::codigoOuNulo(l.cTP),
         plataforma::regras::codigoOuNulo(l.IDtCTRLS), plataforma::regras::codigoOuNulo(l.IDtEMB),
         plataforma::regras::codigoOuNulo(l.QTD_VOL), plataforma::regras::codigoOuNulo(l.TTCM),
         plataforma::regras::chaveDeBusca(core::SESSAO().CUS), Valor(momento.data), momento.horaTexto(),
         plataforma::regras::codigoOuNulo(l.SPS), plataforma::regras::textoOuNulo(l.OBSERVACAO)});
    // Without this stop the units would be tied to a dispatch number that does not exist. The
    // exception leaves the caller before its commit.
    if (numero <= 0) throw ErroExecucao(3021, "the dispatch row got no number");
    return numero;
}

// Gives each unit its dispatch number, account, contract term and price, and status. The answer is
// the account of the last unit handled, since `conta` is set anew on each pass; it is empty when
// there are no units.
QString GRAVAR_OS_CTRLEPF_ENVIADOS(const EnvioCtrlepf& envio, long long NR_ENVIO)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // one contract for the whole dispatch: the head office's, or the supplier's own
    const ContratoFornecedor contrato = BUSCAR_CONTRATO_FORNECEDOR(envio.lote.CRS, envio.lote.CMZ);
    QString conta;
    for (const UnidadeEnvio& u : envio.unidades) {
        services::Atribuicoes a;
        a.add("NR_ENVIO", NR_ENVIO);
        if (envio.RMA) {
            // the supplier's warranty: the RMA's account, no contract price or term
            conta = CONTA_RMA.texto();
            a.add("cCSF", CONTA_RMA.valor());
        } else {
            // The contract is shared but the product's account, term and price are looked up per
            // unit, so units of one dispatch may end with different accounts.
            const ContratoProduto produto = BUSCAR_CONTRATO_PRODUTO(contrato, u.CODPROD);
            conta = QString::number(produto.cCSF);
            a.add("cCSF", produto.cCSF);
            // The term is written only when the dispatch names a contract, the service value only
            // when it names a supplier. Otherwise the column is not part of the update at all,
            // rather than being set to zero.
            if (!envio.NR_CTRATO.isEmpty()) a.add("PRZe", produto.PRZe);
            if (!envio.lote.CRS.isEmpty()) a.add("vSERV", produto.vSERV);
        }
        // An empty status leaves SPS out of the update; GRAVAR_OS_ARQUIVO_POSICAO likewise writes
        // nothing for it, so record and position stay in step.
        if (!envio.lote.SPS.isEmpty()) a.add("SPS", plataforma::regras::codigoOuNulo(envio.lote.SPS));
        // The update is addressed by the order's number, while the status check before it goes by
        // the record's number; UnidadeEnvio must therefore carry both for the same unit.
        services::registro_ctrlepf::ALTERAR(u.NR_OS, a);
    }
    return conta;
}

// The steps run in a fixed order inside one unit of work, and a failure in any of them leaves
// before the commit. The answer carries the new dispatch number and the account.
EnvioGravado GRAVAR_ENVIO_CTRLEPF(const EnvioCtrlepf& envio)
{
    db::UnidadeTrabalho unidade;
    // Every unit must still stand at the status it was listed with, 381 for an RMA and 380
    // otherwise, so one already sent from another workstation stops the whole dispatch. The check
    // has to come before the records are written, as that write moves the very status it asks for.
    for (const UnidadeEnvio& u : envio.unidades)
        core::EXIGIR_STATUS(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_CTRLEPF"), u.NR_CTRLEPF,
                            QStringLiteral("SPS"), envio.RMA ? 381 : 380);
    plataforma::passoComCodigo("Y-0301-00011", "GRAVAR_OS_ARQUIVO_POSICAO", [&] {
        // The position takes the same status as the records will, from the lot, so the two do not
        // part.
        for (const UnidadeEnvio& u : envio.unidades) GRAVAR_OS_ARQUIVO_POSICAO(u.NR_OS, envio.lote.SPS);
    });
    EnvioGravado feito;
    // The dispatch row comes before the units' records because they store its number in NR_ENVIO.
    feito.NR_ENVIO = GRAVAR_OS_CTRLEPF_ENVIO(envio.lote);
    // the units' records report a failure under their own writer's code and name
    feito.cCSF = plataforma::passoComCodigo("Y-0301-00068", "GRAVAR_OS_CTRLEPF",
                                            [&] { return GRAVAR_OS_CTRLEPF_ENVIADOS(envio, feito.NR_ENVIO); });
    unidade.commit();
    return feito;
}

QString MSG_ENVIO_GRAVADO(long long NR_ENVIO, const QString& SPS, const QString& OCF)
{
    // The status is shown with its text where the installation has one, for example "382-ENVIADO
    // CTRLEPF", else as the bare code.
    QString texto = QStringLiteral("ENVIO CTRLEPF NR >>>> %1 GRAVADO COM SUCESSO - STATUS >> %2")
                        .arg(QString::number(NR_ENVIO), STATUS_COM_TEXTO(SPS));
    // The purchase order is named only when there is one; for the others the message ends with the
    // status.
    if (!OCF.isEmpty()) texto += QStringLiteral(" - ORDEM DE COMPRA >> ") + OCF;
    return texto;
}

// ---------------------------------------------------------------------------------------------
// The dispatch sheet

void IMPRIMIR_ENVIO(const FolhaEnvio& folha)
{
    using namespace plataforma::impressao;
    // The sheet is printed from top to bottom on the shared printer object, so each font setting
    // holds for all that follows until the next one. Moving a block means moving its font settings
    // too.
    Impressora& p = Printer();
    p.setPaperSize(9);
    p.setOrientation(1);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(core::SESSAO().EMPRESA);
    p.Print();
    p.Print();
    p.setFontSize(18);
    p.setFontBold(true);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    services::IMPRIMIR_LINHA_NA_PAGINA(1,
                                       QStringLiteral(" CONTROLE ENVIO UNIDADES A TERCEIROS >>>> ") + folha.NR_ENVIO);
    p.Print({services::ESTRELAS_NA_PAGINA()});
    p.setFontSize(14);
    services::IMPRIMIR_LINHA_INTEIRA_NA_PAGINA(1, QStringLiteral("Fornecedor >>.:") + folha.FORNECEDOR);
    // a dispatch of many units lists its records over several lines
    services::IMPRIMIR_QUEBRANDO_LINHAS(1,
                                        QStringLiteral("NR CTRLEPF : ") + folha.REGISTROS.join(QStringLiteral(", ")));
    // The size drops from 14 to 8 here and stays so for the table and the notice to the supplier.
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    p.Print();
    // a line a unit: what travels, by its order, product and numbers
    if (!folha.ITENS.empty()) {
        p.setFontBold(true);
        // The captions and the rows below use the same tab stops (1, 14, 24, 38, 88, 112, 128); a
        // stop changed in one must be changed in the other, or the values no longer stand under
        // their captions.
        p.Print(services::CELULAS_NA_PAGINA({Tab(1), "NR CTRLEPF", Tab(14), "OS", Tab(24), "CODIGO", Tab(38), "PRODUTO",
                                             Tab(88), "PN CLIENTE", Tab(112), "CTRL INTERNO", Tab(128), "SERIE"}));
        p.setFontBold(false);
        for (const ItemDoEnvio& i : folha.ITENS)
            p.Print(services::CELULAS_NA_PAGINA({Tab(1), i.NR_CTRLEPF, Tab(14), i.NR_OS, Tab(24), i.CODIGO, Tab(38),
                                                 i.NOME_PRODUTO, Tab(88), i.PN_CLIENTE, Tab(112), i.CTRL_INTERNO,
                                                 Tab(128), i.SERIE_PECA}));
    }
    p.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("_"));
    p.Print();
    p.Print();
    // The notice asks the supplier for a quote before the repair and for the dispatch number in
    // it, the number printed in the sheet's title.
    services::IMPRIMIR_LINHA_NA_PAGINA(
        1, QStringLiteral("Prezado Fornecedor -favor nos enviar um orçamento previo,antes de reparar esta "
                          "unidade,no seu orçamento por favor mencione o nr de envio da unidade"));
    p.Print();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.Print();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("REL_RPCFOR"), QStringLiteral("1.01"),
                                          QStringLiteral("NORMAL"), 1);
    // Closes the print job, so whatever belongs to the sheet has to be printed before this call.
    p.EndDoc();
}

namespace {

// The supplier's keys, name and area code of a row of either reader.
FornecedorEnvio fornecedorDaLinha(const Recordset& rs)
{
    // Both supplier readers pass their rows through here, so each of their statements has to
    // select these five columns.
    FornecedorEnvio f;
    f.CRS = TEXTO_COLUNA(rs, "CRS");
    f.IDtRS = TEXTO_COLUNA(rs, "IDtRS");
    f.IDcRS = TEXTO_COLUNA(rs, "IDcRS");
    f.RAZAO_SOCIAL = TEXTO_COLUNA(rs, "RAZAO_SOCIAL");
    // A null CMZ keeps the field's initial value, which leaves a supplier without one as the
    // struct defines it.
    if (!rs["CMZ"].ehNulo()) f.CMZ = TEXTO_COLUNA(rs, "CMZ");
    return f;
}

}  // namespace

std::optional<FornecedorEnvio> BUSCAR_FORNECEDOR_ENVIO(const QString& RAZAO_SOCIAL)
{
    const Recordset rs = LER_FORNECEDOR_ENVIO(RAZAO_SOCIAL);
    if (rs.eof()) return std::nullopt;
    FornecedorEnvio f = fornecedorDaLinha(rs);
    // Each freight default goes over as a pair, its code and the text joined to it.
    CODIGO_E_TEXTO_COLUNA(rs, "ModFrete", f.ModFrete, "MODALIDADE_FRETE", f.MODALIDADE_FRETE);
    CODIGO_E_TEXTO_COLUNA(rs, "cFrete", f.cFrete, "NOME_FRETE", f.NOME_FRETE);
    CODIGO_E_TEXTO_COLUNA(rs, "IDtCTRLS", f.IDtCTRLS, "TIPO_CTRLS", f.TIPO_CTRLS);
    CODIGO_E_TEXTO_COLUNA(rs, "cTP", f.cTP, "TRANSPORTADORA", f.TRANSPORTADORA);
    CODIGO_E_TEXTO_COLUNA(rs, "TTCM", f.TTCM, "TIPO_COLETA", f.TIPO_COLETA);
    // This comes after the pair above on purpose: a collection type that is not stored ends as
    // "0", whatever the call before left in the field.
    if (rs["TTCM"].ehNulo()) f.TTCM = QStringLiteral("0");
    return f;
}

std::optional<FornecedorEnvio> BUSCAR_FORNECEDOR_CODIGO(long long CRS)
{
    const Recordset rs = LER_FORNECEDOR_CODIGO(CRS);
    if (rs.eof()) return std::nullopt;
    FornecedorEnvio f = fornecedorDaLinha(rs);
    // The branch name is filled only on this path, as the search by name does not select that
    // column; the freight defaults, in turn, are left unset here.
    if (!rs["NOME_FILIAL"].ehNulo()) f.NOME_FILIAL = TEXTO_COLUNA(rs, "NOME_FILIAL");
    return f;
}

EnvioDaOs ENVIO_E_STATUS_DA_OS(long long NR_OS)
{
    // No record filter is given, and the first row the reader returns decides the answer.
    const Recordset rs = LER_OS_CTRLEPF(NR_OS);
    EnvioDaOs e;
    if (rs.eof()) return e;
    // Nulls become 0, so NR_ENVIO 0 means that the record belongs to no dispatch yet; an order
    // without a record answers the untouched struct.
    e.NR_ENVIO = rs["NR_ENVIO"].ehNulo() ? 0 : rs["NR_ENVIO"].inteiro();
    e.SPS = rs["SPS"].ehNulo() ? 0 : rs["SPS"].inteiro();
    e.STATUS = TEXTO_COLUNA(rs, "STATUS");
    return e;
}

std::optional<registers::ProdutoPainel> BUSCAR_PRODUTO_ENVIO(BuscaProduto busca, const QString& TEXTO, bool comercio)
{
    // Only the first row is used, so when several products match, the lowest CODPROD wins.
    const Recordset rs = LER_PRODUTO_ENVIO(busca, TEXTO, comercio);
    if (rs.eof()) return std::nullopt;
    registers::ProdutoPainel p;
    p.CODPROD = TEXTO_COLUNA(rs, "CODPROD");
    p.CODIGO = TEXTO_COLUNA(rs, "CODIGO");
    // A null name or part number leaves the panel's field as it starts; the part number is missing
    // for a product without one, because of the left join.
    if (!rs["NOME_PRODUTO"].ehNulo()) p.NOME_PRODUTO = TEXTO_COLUNA(rs, "NOME_PRODUTO");
    if (!rs["PN_CLIENTE"].ehNulo()) p.PN_CLIENTE = TEXTO_COLUNA(rs, "PN_CLIENTE");
    return p;
}

}  // namespace external_repair
