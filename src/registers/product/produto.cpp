#include "produto.h"
#include "registers/comum/leitura.h"
#include "registers/product/leitura_produto.h"

#include "core/conexao.h"
#include "core/sessao.h"
#include "services/consultas_gerais.h"
#include "services/meridano.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "platform/texto.h"

namespace registers {

using plataforma::Parametros;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace texto = plataforma::texto;

namespace {

const QString MERIDANO = QStringLiteral("MERIDANO");

// With possession code 3 the party's CNPJ, state registration and state are kept.
bool posseDeTerceiro(const DadosProduto& p)
{
    const auto codigo = texto::lerNumero(p.CPOSSE);
    return codigo && *codigo == plataforma::Decimal(3);
}

// 'S' for "SIM", 'N' for "NÃO", Null for any other text.
Valor rohs(const QString& texto)
{
    if (texto == QStringLiteral("SIM")) return Valor("S");
    if (texto == QStringLiteral("NÃO")) return Valor("N");
    return {};
}

// 'N' for "NORMAL", 'R' for "RESTRITO", Null for any other text.
Valor modoDevolucao(const QString& texto)
{
    if (texto == QStringLiteral("NORMAL")) return Valor("N");
    if (texto == QStringLiteral("RESTRITO")) return Valor("R");
    return {};
}

Valor vazioOuTexto(const QString& t)
{
    return Valor(t);
}

// The values of cEAN, cEANTRIB and DESCRICAO_PRODUTO (Null when empty), then NOME_PRODUTO and
// NOME_PROD as `nome` gives them.
Parametros identificacao(const DadosProduto& p, Valor (*nome)(const QString&))
{
    return {textoOuNulo(p.cEAN), textoOuNulo(p.cEANTRIB), textoOuNulo(p.DESCRICAO_PRODUTO), nome(p.NOME_PRODUTO),
            nome(p.NOME_PROD)};
}

// The values of CNPJ_POSSE, IE_POSSE and UF_POSSE as `texto` gives them with a third party's
// possession, Null otherwise.
Parametros posse(const DadosProduto& p, Valor (*texto)(const QString&))
{
    if (!posseDeTerceiro(p)) return {Valor(), Valor(), Valor()};
    return {texto(p.CNPJ_POSSE), texto(p.IE_POSSE), texto(p.UF_POSSE)};
}

// The values of cFABR, cMAR, cMODE, cSetor, IduTRIB, IduCOM, IdTITEN and CPOSSE, in that order.
Parametros classificacao(const DadosProduto& p)
{
    return {codigoOuNulo(p.cFABR),   codigoOuNulo(p.cMAR),   codigoOuNulo(p.cMODE),   codigoOuNulo(p.cSetor),
            codigoOuNulo(p.IduTRIB), codigoOuNulo(p.IduCOM), codigoOuNulo(p.IdTITEN), codigoOuNulo(p.CPOSSE)};
}

// The values of ROHS, CCX, PESO_LIQUIDO, PESO_BRUTO, ALTURA, LARGURA, COMPRIMENTO, COR and
// APLICACAO_DETALHE, in that order.
Parametros medidas(const DadosProduto& p)
{
    return {rohs(p.ROHS),
            codigoOuNulo(p.CCX),
            numeroOuNulo(p.PESO_LIQUIDO),
            numeroOuNulo(p.PESO_BRUTO),
            textoOuNulo(p.ALTURA),
            textoOuNulo(p.LARGURA),
            textoOuNulo(p.COMPRIMENTO),
            codigoOuNulo(p.COR),
            textoOuNulo(p.APLICACAO_DETALHE)};
}

// The values in the order given, one list after the other.
Parametros juntar(std::initializer_list<Parametros> partes)
{
    Parametros todos;
    for (const Parametros& parte : partes) todos.insert(todos.end(), parte.begin(), parte.end());
    return todos;
}

}  // namespace

ProdutoIncluido INCLUIR_SIS_PRODUTO(const DadosProduto& p)
{
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    core::ConexaoDoEscopo conexao(MERIDANO);
    ProdutoIncluido r;
    r.CODIGO = QString::number(services::BUSCAR_PROXIMO_CODIGO_PRODUTO(texto::lerInteiro(p.EQP).value_or(0)));
    const QString hoje = momento.dataIso();
    G_SQL = QStringLiteral(
        "INSERT INTO sis_produto (IDtprod, TC, CODIGO, COD_ITEM, cEAN, cEANTRIB, DESCRICAO_PRODUTO, NOME_PRODUTO, "
        "NOME_PROD, cFABR, cMAR, cMODE, cDepto, cSetor, IduTRIB, IduCOM, IdTITEN, CPOSSE, CNPJ_POSSE, IE_POSSE, "
        "UF_POSSE, GENERO, EXTIPI, NCM, CEST, orig, ROHS, CCX, PESO_LIQUIDO, PESO_BRUTO, ALTURA, LARGURA, "
        "COMPRIMENTO, COR, APLICACAO_DETALHE, CHK, SFRP, DT_ATUA, CUS, DT_EM, HR_EM, SIT_REG) VALUES "
        "(1, 'S', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 4, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, '1', ?, ?, ?, ?, 'E')");
    G_CONEXAO.executar(G_SQL, juntar({{r.CODIGO, r.CODIGO},
                                      identificacao(p, textoOuNulo),
                                      classificacao(p),
                                      posse(p, textoOuNulo),
                                      {
                                          textoOuNulo(p.GENERO),
                                          textoOuNulo(p.EXTIPI),
                                          textoOuNulo(p.NCM),
                                          textoOuNulo(p.CEST),
                                          codigoOuNulo(p.orig),
                                      },
                                      medidas(p),
                                      {
                                          p.CHK ? Valor("S") : Valor(),
                                          hoje,
                                          codigoOuNulo(core::SESSAO().CUS),
                                          hoje,
                                          momento.horaTexto(),
                                      }}));
    r.CODPROD = G_CONEXAO.ultimoIdInserido();
    return r;
}

void ALTERAR_SIS_PRODUTO(const DadosProduto& p)
{
    services::executarMeridano(
        QStringLiteral(
            "UPDATE sis_produto SET cEAN = ?, cEANTRIB = ?, DESCRICAO_PRODUTO = ?, NOME_PRODUTO = ?, NOME_PROD = ?, "
            "cFABR = COALESCE(?, cFABR), cMAR = COALESCE(?, cMAR), cMODE = COALESCE(?, cMODE), cSetor = ?, "
            "IduTRIB = ?, IduCOM = ?, IdTITEN = ?, CPOSSE = ?, CNPJ_POSSE = ?, IE_POSSE = ?, UF_POSSE = ?, "
            "GENERO = COALESCE(?, GENERO), EXTIPI = ?, NCM = COALESCE(?, NCM), orig = COALESCE(?, orig), "
            "ROHS = COALESCE(?, ROHS), CCX = ?, PESO_LIQUIDO = ?, PESO_BRUTO = ?, ALTURA = ?, LARGURA = ?, "
            "COMPRIMENTO = ?, COR = ?, APLICACAO_DETALHE = ?, CHK = ?, DT_ATUA = ? WHERE CODPROD = ?"),
        juntar({identificacao(p, vazioOuTexto),
                classificacao(p),
                posse(p, vazioOuTexto),
                {
                    textoOuNulo(p.GENERO),
                    textoOuNulo(p.EXTIPI),
                    textoOuNulo(p.NCM),
                    codigoOuNulo(p.orig),
                },
                medidas(p),
                {
                    p.CHK ? Valor("S") : Valor("N"),
                    hojeIso(),
                    codigoOuNulo(p.CODPROD),
                }}));
}

void GRAVAR_SIS_PRODUTO_SERVICO(const DadosProduto& p)
{
    core::ConexaoDoEscopo conexao(MERIDANO);
    const Valor codprod = codigoOuNulo(p.CODPROD);
    const Valor etiqueta = p.etiquetaNormal ? Valor("NORMAL") : textoOuNulo(p.ETQ_PROD);
    const Valor quantidade = p.etiquetaNormal ? Valor(1) : numeroOuNulo(p.QTD_ETQPROD);
    const Parametros valores = {codigoOuNulo(p.EQP),
                                codigoOuNulo(p.CLPROD),
                                modoDevolucao(p.DM),
                                p.PM ? Valor("S") : Valor("N"),
                                textoOuNulo(p.HTEC),
                                numeroOuNulo(p.vPRODUTO),
                                etiqueta,
                                quantidade};
    G_SQL = QStringLiteral("SELECT CODPROD FROM sis_produto_servico WHERE CODPROD = ? LIMIT 1");
    if (G_CONEXAO.consultar(G_SQL, {codprod}).eof()) {
        G_SQL = QStringLiteral(
            "INSERT INTO sis_produto_servico (CODPROD, EQP, CLPROD, DM, PM, HTEC, vPRODUTO, ETQ_PROD, QTD_ETQPROD, "
            "SIT_REG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')");
        Parametros todos{codprod};
        todos.insert(todos.end(), valores.begin(), valores.end());
        G_CONEXAO.executar(G_SQL, todos);
        return;
    }
    G_SQL = QStringLiteral(
        "UPDATE sis_produto_servico SET EQP = ?, CLPROD = ?, DM = COALESCE(?, DM), PM = ?, HTEC = ?, vPRODUTO = ?, "
        "ETQ_PROD = ?, QTD_ETQPROD = ?, SIT_REG = 'E' WHERE CODPROD = ?");
    Parametros todos = valores;
    todos.push_back(codprod);
    G_CONEXAO.executar(G_SQL, todos);
}

long long GRAVAR_SIS_PRODUTO_PNCLIENTE(const DadosProduto& p)
{
    if (p.cPNCLIENTE.isEmpty())
        return services::inserirMeridano(QStringLiteral("INSERT INTO sis_produto_pncliente (CODPROD, TC, cPARTN, "
                                                        "PN_CLIENTE, SIT_REG) VALUES (?, 'S', ?, ?, 'E')"),
                                         {codigoOuNulo(p.CODPROD), codigoOuNulo(p.cPARTN), textoOuNulo(p.PN_CLIENTE)});
    services::executarMeridano(
        QStringLiteral(
            "UPDATE sis_produto_pncliente SET cPARTN = ?, PN_CLIENTE = ? WHERE cPNCLIENTE = ? AND CODPROD = ?"),
        {codigoOuNulo(p.cPARTN), textoOuNulo(p.PN_CLIENTE), codigoOuNulo(p.cPNCLIENTE), codigoOuNulo(p.CODPROD)});
    return texto::lerInteiro(p.cPNCLIENTE).value_or(0);
}

Recordset LER_PRODUTO(const QString& CODPROD)
{
    const auto chave = texto::lerInteiro(CODPROD);
    if (!chave) return {};
    return services::consultarMeridano(
        QStringLiteral(
            "SELECT C.CODIGO, C.cEAN, C.cEANTRIB, C.COD_ITEM, C.DESCRICAO_PRODUTO, C.NOME_PRODUTO, C.NOME_PROD, "
            "PN.PN_CLIENTE, PN.cPNCLIENTE, PN.cPARTN, PART.PARTN, C.CFABR, F.FABRICANTE, C.CMAR, M.MARCA, C.CMODE, "
            "G.NOME_MODELO, S.EQP, E.NOME_EQP, S.CLPROD, Z.CLASSE_PRODUTO, C.cSetor, B.NOME_SETOR, C.IduTRIB, "
            "TRIB.uTRIB, TRIB.NOME_uTRIBUTARIA, C.IduCOM, COM.uCOM, COM.NOME_uCOMERCIAL, C.IdTITEN, T.TIPO_ITEM, "
            "C.CPOSSE, P.NOME_POSSE, C.CNPJ_POSSE, C.IE_POSSE, C.UF_POSSE, C.GENERO, C.EXTIPI, C.NCM, C.ORIG, "
            "H.ORIGEM_MERCADORIA, C.ALIQ_ICMS, S.vPRODUTO, C.ROHS, C.PESO_LIQUIDO, C.PESO_BRUTO, C.ALTURA, C.LARGURA, "
            "C.COMPRIMENTO, C.COR, COR.NOME_COR, C.APLICACAO_DETALHE, C.CHK, C.DT_ATUA, C.DT_EM, C.HR_EM, C.CUS, "
            "U.NOME, C.CCX, J.NOME_EMBALAGEM, S.DM, S.PM, S.HTEC, S.ETQ_PROD, S.QTD_ETQPROD, C.SFRP "
            "FROM sis_produto C "
            "LEFT JOIN sis_produto_servico S ON C.CODPROD = S.CODPROD "
            "LEFT JOIN sis_produto_fabr F ON C.CFABR = F.CFABR "
            "LEFT JOIN sis_produto_fabr_marca M ON C.CMAR = M.CMAR "
            "LEFT JOIN sis_produto_servico_eqp_classeprod Z ON S.CLPROD = Z.CLPROD "
            "LEFT JOIN sis_produto_servico_eqp E ON S.EQP = E.EQP "
            "LEFT JOIN sis_produto_fabr_marca_mode G ON C.CMODE = G.CMODE "
            "LEFT JOIN fiscalztr_origem H ON C.ORIG = H.ORIG "
            "LEFT JOIN derec_embalagem_produto J ON C.CCX = J.CCX "
            "LEFT JOIN sis_rs_empresa_diretoria_depto_setor B ON B.cSetor = C.cSetor "
            "LEFT JOIN fiscalztr_sped_tipoitem T ON T.IdTITEN = C.IdTITEN "
            "LEFT JOIN fiscalztr_sped_codposse P ON P.CPOSSE = C.CPOSSE "
            "LEFT JOIN fiscalztr_unidade_comercial COM ON COM.IduCOM = C.IduCOM "
            "LEFT JOIN fiscalztr_unidade_tributaria TRIB ON TRIB.IduTRIB = C.IduTRIB "
            "LEFT JOIN sis_produto_pncliente PN ON PN.CODPROD = C.CODPROD "
            "LEFT JOIN sis_produto_partn PART ON PART.cPARTN = PN.cPARTN "
            "LEFT JOIN ztr_cor COR ON COR.COR = C.COR "
            "LEFT JOIN sis_srs_usuario U ON U.CUS = C.CUS "
            "WHERE C.CODPROD = ? "
            // of several customer part numbers the live one with the lowest key is shown
            "ORDER BY PN.SIT_REG = 'E' DESC, PN.cPNCLIENTE LIMIT 1"),
        {*chave});
}

std::optional<Produto> BUSCAR_PRODUTO(const QString& CODPROD)
{
    const Recordset rs = LER_PRODUTO(CODPROD);
    if (rs.eof()) return std::nullopt;
    auto t = [&rs](const char* campo) { return rs[campo].texto(); };
    auto par = [&rs](const char* campoCodigo, const char* campoNome) {
        const Valor codigo = rs[campoCodigo];
        return CodigoNome{codigo.texto(), codigo.ehNulo() ? QString() : rs[campoNome].texto()};
    };
    auto data = [&rs](const char* campo) {
        const Valor v = rs[campo];
        return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
    };
    auto sim = [&rs](const char* campo) { return rs[campo].textoBruto() == QLatin1String("S"); };
    Produto p;
    p.CODIGO = t("CODIGO");
    p.cEAN = t("cEAN");
    p.cEANTRIB = t("cEANTRIB");
    p.COD_ITEM = t("COD_ITEM");
    p.DESCRICAO_PRODUTO = t("DESCRICAO_PRODUTO");
    p.NOME_PRODUTO = t("NOME_PRODUTO");
    p.NOME_PROD = t("NOME_PROD");
    p.PN_CLIENTE = t("PN_CLIENTE");
    p.cPNCLIENTE = t("cPNCLIENTE");
    p.PARTN = par("cPARTN", "PARTN");
    p.FABRICANTE = par("CFABR", "FABRICANTE");
    p.MARCA = par("CMAR", "MARCA");
    p.MODELO = par("CMODE", "NOME_MODELO");
    p.EQUIPAMENTO = par("EQP", "NOME_EQP");
    p.CLASSE = par("CLPROD", "CLASSE_PRODUTO");
    p.SETOR = par("cSetor", "NOME_SETOR");
    p.UNIDADE_TRIB = par("IduTRIB", "NOME_uTRIBUTARIA");
    p.uTRIB = rs["IduTRIB"].ehNulo() ? QString() : t("uTRIB");
    p.UNIDADE_COM = par("IduCOM", "NOME_uCOMERCIAL");
    p.uCOM = rs["IduCOM"].ehNulo() ? QString() : t("uCOM");
    p.TIPO_ITEM = par("IdTITEN", "TIPO_ITEM");
    p.POSSE = par("CPOSSE", "NOME_POSSE");
    p.CNPJ_POSSE = t("CNPJ_POSSE");
    p.IE_POSSE = t("IE_POSSE");
    p.UF_POSSE = t("UF_POSSE");
    p.GENERO = t("GENERO");
    p.EXTIPI = t("EXTIPI");
    p.NCM = t("NCM");
    p.ORIGEM = par("ORIG", "ORIGEM_MERCADORIA");
    p.ALIQ_ICMS = t("ALIQ_ICMS");
    const Valor valor = rs["vPRODUTO"];
    p.vPRODUTO = valor.ehNulo() ? QString() : texto::formatar(valor.decimal(), QStringLiteral("##,###,##0.00"));
    const Valor rohs = rs["ROHS"];
    p.ROHS = rohs.ehNulo()                             ? QString()
             : rohs.textoBruto() == QLatin1String("S") ? QStringLiteral("SIM")
                                                       : QStringLiteral("NÃO");
    p.PESO_LIQUIDO = t("PESO_LIQUIDO");
    p.PESO_BRUTO = t("PESO_BRUTO");
    p.ALTURA = t("ALTURA");
    p.LARGURA = t("LARGURA");
    p.COMPRIMENTO = t("COMPRIMENTO");
    p.COR = par("COR", "NOME_COR");
    p.APLICACAO_DETALHE = t("APLICACAO_DETALHE");
    p.CHK = sim("CHK");
    p.DT_ATUA = data("DT_ATUA");
    p.DT_EM = data("DT_EM");
    p.HR_EM = t("HR_EM");
    p.USUARIO = par("CUS", "NOME");
    p.EMBALAGEM = par("CCX", "NOME_EMBALAGEM");
    const QString dm = rs["DM"].textoBruto();
    if (dm == QLatin1String("N")) p.DEVOLUCAO = QStringLiteral("NORMAL");
    else if (dm == QLatin1String("R")) p.DEVOLUCAO = QStringLiteral("RESTRITO");
    p.MASTER = sim("PM");
    p.HTEC = t("HTEC");
    if (!rs["ETQ_PROD"].ehNulo()) p.ETQ_PROD = t("ETQ_PROD");
    p.QTD_ETQPROD = t("QTD_ETQPROD");
    const Valor sfrp = rs["SFRP"];
    if (!sfrp.ehNulo()) {
        p.SFRP = sfrp.texto();
        if (sfrp.textoBruto() == QLatin1String("E")) p.REGISTRO_FISCAL = QStringLiteral("SEM REGISTRO FISCAL");
        else if (sfrp.textoBruto() == QLatin1String("R")) p.REGISTRO_FISCAL = QStringLiteral("COM REGISTRO FISCAL");
    }
    return p;
}

void EXCLUIR_PRODUTO(long long CODPROD)
{
    plataforma::db::UnidadeTrabalho unidade;
    core::ConexaoDoEscopo conexao(MERIDANO);
    G_SQL = QStringLiteral("UPDATE sis_produto SET SIT_REG = 'X' WHERE CODPROD = ?");
    G_CONEXAO.executar(G_SQL, {CODPROD});
    G_SQL = QStringLiteral("UPDATE sis_produto_pncliente SET SIT_REG = 'X' WHERE CODPROD = ?");
    G_CONEXAO.executar(G_SQL, {CODPROD});
    unidade.commit();
}

bool PN_CLIENTE_EM_USO(const QString& PN_CLIENTE, std::optional<long long> CODPROD_PROPRIO)
{
    QString sql = QStringLiteral(
        "SELECT cPNCLIENTE FROM sis_produto_pncliente WHERE SIT_REG = 'E' AND TC = 'S' AND PN_CLIENTE = ?");
    Parametros valores{PN_CLIENTE};
    if (CODPROD_PROPRIO) {
        sql += QStringLiteral(" AND (CODPROD IS NULL OR CODPROD <> ?)");
        valores.push_back(*CODPROD_PROPRIO);
    }
    sql += QStringLiteral(" LIMIT 1");
    return !services::consultarMeridano(sql, valores).eof();
}

}  // namespace registers
