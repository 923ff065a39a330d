/*
 * Two fixed lists turn a kind name into a table and a column, and the highest number stored there
 * decides the next one. Both public functions take the same path: tabelaDoTipo finds the entry,
 * proximo writes the query text into the shared G_SQL, and G_CONEXAO.proximoNumero does the read.
 * They differ in the connection: the line numbering uses the one the caller already has open,
 * while the document numbering opens its own for the length of the call.
 */
#include "numeracao.h"

#include "interno.h"

#include "platform/erro.h"
#include "platform/globais.h"

namespace services {

using plataforma::Parametros;

namespace {

// Table and column names cannot be bound as ? parameters, so they are put into the SQL text as
// they stand here. They come from these constants, not from a caller's string; TIPO is only
// compared with them.
struct Tabela {
    const char* tipo;
    const char* tabela;
    const char* coluna;  // the document column (lines) or the key column (documents)
};

// clang-format off
const Tabela LINHAS[] = {
    {"LF", "FISCAL_ARQLF_RELNOTA", "NR_FISCAL"},
    {"CHK", "CHKLIST_DETALHE", "CHKLIST"},
    {"PedServ", "zxtemp_osvda_arqpedido", "PedServ"},
    {"OS", "OS", "NR_CTRLG"},
    {"VDASER", "OSVDA_ARQPEDIDO", "OSVDA"},
    {"VDA_PEDSEL", "VENDA_PEDIDOSEL", "nVDA"},
    {"RME", "DEREC_RME_RELDADOS", "NR_RME"},
    {"VDA_PED", "VENDA_PEDIDO", "nVDA"},
    {"VDA", "VENDA_PEDIDO", "nVDA"},
    {"RSVDA", "VENDA_RSVDA_PEDIDO", "nRSVDA"},
    {"PEDSEL_DETALHE", "VENDA_PEDIDOSEL_DETALHE", "nVDA"},
    {"PCFOR_PEDIDO", "COMPRA_PCFOR_ARQPEDIDO", "NR_PCFOR"},
    {"DPST", "ESTOQUE_DEV_ARQPEDIDO", "NR_DEV"},
    {"RMX", "FISCAL_LFSAIDA_PEDIDO", "RMX"},
    {"RMERC_PEDSELDETALHE", "DEREC_RMERC_PEDIDOSEL_DETALHE", "RMERC"},
    {"SCPRA", "COMPRA_SCPRA_ARQPEDIDO", "NR_SCPRA"},
    {"IVTO", "ESTOQUE_IVTO_PEDIDO", "NR_IVTO"},
    {"PRNF", "DEREC_PRNF_PEDIDO", "NR_PRNF"},
    {"PRNF_DETALHE", "DEREC_PRNF_PEDIDO_DETALHE", "NR_PRNF"},
    {"SERV_DETALHE", "OS_ARQUIVO_SERVICO_RELDETALHE", "NR_OS"},
    {"OSVDA", "OSVDA_ARQPEDIDO", "OSVDA"},
    {"OSVDA_STP", "OSVDA_STP_ARQPEDIDO", "NR_STP"},
    {"CTRLQ_DETALHE", "CTRLQP_ARQUIVO_CTRLQ_DETALHE", "NR_ICQ"},
    {"CLTP", "COMPRA_CLTP_ARQPEDIDO", "NR_CLTP"},
    {"CCPRA", "COMPRA_CLTP_CCPRA_ARQRELCLTP", "NR_CCPRA"},
    {"ZXTEMP_PEDIDO", "ZXTEMP_VDA_PEDIDO", "idVDA"},
};

// This list is apart from LINHAS because one kind name can mean different things in each: "SCPRA"
// is COMPRA_SCPRA here but COMPRA_SCPRA_ARQPEDIDO for lines, and "OS" is numbered by NR_OS here
// but filtered by NR_CTRLG there. FENTRADA and ENTRADA name the same table and column, so they
// share one sequence.
const Tabela DOCUMENTOS[] = {
    {"OS", "OS", "NR_OS"},
    {"TEMPRMX", "zxtemp_rmx", "IDrmx"},
    {"TEMPRMX_CTRLEPF", "zxtemp_rmx_ctrlepf", "IDrmx"},
    {"FENTRADA", "OS_FICHAENTRADA", "NRFE"},
    {"VENDA", "VENDA", "nVDA"},
    {"RSVENDA", "VENDA_RSVDA", "nRSVDA"},
    {"COTVENDA", "VENDA_COTVDA", "NR_CVDA"},
    {"FLUXO", "FLUXO_TRABALHO", "NR_FLUXO"},
    {"PREFISCAL", "PREFISCAL", "NR_FISCAL"},
    {"PREFATURA", "FIN_RECEITA_RELFAT", "NR_FAT"},
    {"RECEITA", "FIN_RECEITA", "NR_RECEITA"},
    {"REGRA FISCAL", "FISCALZTR_REGRAS_FISCAIS", "NR_RF"},
    {"ENVIO", "OS_CTRLEPF_ENVIO", "NR_ENVIO"},
    {"CTRLEPF", "OS_CTRLEPF", "NR_CTRLEPF"},
    {"FORNECEDOR", "FORNECEDOR", "CRS"},
    {"PARTICIPANTE", "SIS_PARTICIPANTE", "COD_PART"},
    {"CHKLIST", "CHKLIST", "CHKLIST"},
    {"RME", "DEREC_RME", "RME"},
    {"VCODPROD", "SIS_PRODUTO", "CODPROD"},
    {"ENTRADA", "OS_FICHAENTRADA", "NRFE"},
    {"XMLAUTO", "FISCAL_XMLAUTO", "CODIGO"},
    {"LFSERVICO", "FISCAL_LFSERVICO", "NR_LDCFS"},
    {"LCDF", "FISCAL_LFDF", "NR_LCDF"},
    {"BAIXA", "fin_conta_opcx_baixa", "NR_BAIXA"},
    {"DESPESA", "FIN_DESPESA", "NR_DESPESA"},
    {"DUPLICATA", "FIN_DESPESA_DUPLICATA", "NR_DUPLICATA"},
    {"FATURA", "FIN_RECEITA_FATURA", "NR_FATURA"},
    {"IND_SOLPRODUCAO", "IND_SOLPRODUCAO", "NR_SP"},
    {"RMR", "DEREC_RMR", "RMR"},
    {"VDASERV", "OSVDA", "OSVDA"},
    {"ESTOQUE CENTRAL", "ESTOQUE_CENTRAL", "NR_FLUXO"},
    {"OIST", "OS_OIST", "NR_OIST"},
    {"SCPRA", "COMPRA_SCPRA", "NR_SCPRA"},
    {"PCFOR", "ESTOQUE_PCFOR", "NR_PCFOR"},
    {"DEVCPRA", "ESTOQUE_DEVCPRA", "NR_DEVCPRA"},
    {"SBCKP", "OS_BACKUP_SOLTEC", "NR_STBKP"},
    {"RMERC", "DEREC_RMERC", "RMERC"},
    {"CRSTT", "CLIENTE", "CRSTT"},
    {"LOG", "MERIDANO_LOG", "NR_LOG"},
    {"COLETA", "FISCAL_COLETA", "NR_CM"},
    {"TEMPVDA", "zxtemp_vda_pedido", "idVDA"},
    {"IVTO", "ESTOQUE_IVTO", "NR_IVTO"},
    {"CRS", "SIS_RS", "CRS"},
    {"BOLETO", "FIN_BOLETO", "NR_BOLETO"},
    {"VNRXML", "FISCAL_ARQXML_ENTRADA", "VNRXML"},
};
// clang-format on

template <size_t N>
const Tabela& tabelaDoTipo(const Tabela (&tabelas)[N], const QString& tipo)
{
    // The first match wins, so a second entry with the same tipo would never be reached. The
    // reference returned points into a constant array of the namespace and stays valid after the
    // call.
    for (const Tabela& t : tabelas)
        if (tipo == QLatin1String(t.tipo)) return t;
    throw plataforma::ErroExecucao(5, QStringLiteral("Invalid procedure call or argument: numbering kind ") + tipo);
}

// The next number of a column under the numbering lock; G_SQL shows what is read.
long long proximo(const QString& tabela, const QString& coluna, const QString& filtro, const Parametros& valores)
{
    // proximoNumero gets the separate parts, not this text, and the text keeps its ? marks without
    // the values. A new condition therefore belongs in filtro, which feeds both.
    G_SQL = QStringLiteral("SELECT MAX(%1) FROM %2").arg(coluna, tabela);
    if (!filtro.isEmpty()) G_SQL += QStringLiteral(" WHERE ") + filtro;
    return G_CONEXAO.proximoNumero(tabela, coluna, filtro, valores);
}

}  // namespace

// Kind "OS" with NUMERO 500 and nItemPed 3 gives the filter "NR_CTRLG = ? AND CTRLG = 'VDA' AND
// nItemPed = ?" with the values 500 and 3.
long long BUSCAR_PROXIMO_ITEM(const QString& TIPO, long long NUMERO, long long nItemPed)
{
    const Tabela& t = tabelaDoTipo(LINHAS, TIPO);
    QString filtro = QLatin1String(t.coluna) + QStringLiteral(" = ?");
    Parametros valores{NUMERO};
    // In this table NR_CTRLG alone does not pick out the lines: rows with the same number under
    // another CTRLG must not raise the result.
    if (TIPO == QLatin1String("OS")) filtro += QStringLiteral(" AND CTRLG = 'VDA'");
    if (nItemPed != 0) {
        filtro += QStringLiteral(" AND nItemPed = ?");
        // Values are bound by position, so each one is appended in the same order as its ? in the
        // filter.
        valores.emplace_back(nItemPed);
    }
    return proximo(QLatin1String(t.tabela), QStringLiteral("ITEM"), filtro, valores);
}

long long BUSCAR_ULTIMO_NUMERO(const QString& TIPO)
{
    const Tabela& t = tabelaDoTipo(DOCUMENTOS, TIPO);
    // The lookup comes first, so an unknown kind throws before a connection is opened. The scope
    // object has to outlive the call to proximo, which works through G_CONEXAO.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    return proximo(QLatin1String(t.tabela), QLatin1String(t.coluna), {}, {});
}

}  // namespace services
