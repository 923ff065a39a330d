#include "detalhe_ctrlepf.h"

#include "ctrlepf.h"

#include "platform/regras.h"
#include "services/grades.h"
#include "services/grades_campos.h"
#include "platform/texto.h"

#include <QDate>

#include <span>
#include <string_view>

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;

namespace external_repair {

namespace {

// How a control shows its column.
enum class Regra { TEXTO, CAIXA_DATA, CAIXA_HORA, DINHEIRO, DIAS };
struct Campo {
    const char* controle;
    const char* coluna;
    Regra regra = Regra::TEXTO;
};

QString segundoRegra(const Recordset& rs, const Campo& c)
{
    switch (c.regra) {
        case Regra::CAIXA_DATA:
            return CAIXA_DATA_COLUNA(rs, c.coluna);
        case Regra::CAIXA_HORA:
            return CAIXA_HORA_COLUNA(rs, c.coluna);
        case Regra::DINHEIRO:
            return DINHEIRO_COLUNA(rs, c.coluna);
        case Regra::DIAS:
            return DIAS_COLUNA(rs, c.coluna);
        case Regra::TEXTO:
            break;
    }
    return TEXTO_COLUNA(rs, c.coluna);
}

// A code and its text: a Null code empties both.
struct Par {
    const char* controleCodigo;
    const char* colunaCodigo;
    const char* controleTexto;
    const char* colunaTexto;
};

// Who did a step and when: by the user code (codigo) or by the user's name (codigo nullptr).
struct Passo {
    const char* controle;
    const char* usuario;
    const char* data;
    const char* hora;
    const char* codigo;
};

const Campo CAMPOS_REGISTRO[] = {
    {"LBLNR_ENVIO", "NR_ENVIO"},
    {"LBLNR_RMT", "NR_RMT"},
    {"LBLRMX_RMT", "RMX"},
    {"LBLNR_FISCAL_RMT", "NR_PRNFS"},
    {"LBLNR_CTRLS_RMT", "NR_CTRLS"},
    {"LBLTIPO_CTRLS_RMT", "TIPO_CTRLS"},
    {"LBLNR_ERM_RMT", "NR_ERM"},
    {"TXTFORNECEDOR_INFORMOU", "FORNECEDOR_INFORMOU"},
    {"MSKDT_POS", "DT_POS", Regra::CAIXA_DATA},
    {"MSKHR_POS", "HR_POS", Regra::CAIXA_HORA},
    {"CMBPRAZO", "PrzE", Regra::DIAS},
    {"MSKDTPRAZO", "DT_PRZ", Regra::CAIXA_DATA},
    {"MSKDT_ORCA", "DT_ORCA", Regra::CAIXA_DATA},
    {"MSKHR_ORCA", "HR_ORCA", Regra::CAIXA_HORA},
    {"CMBPRAZOVAL", "PRZ_ORCA", Regra::DIAS},
    {"MSKDTVALIDA", "DT_VAL", Regra::CAIXA_DATA},
    {"TXTOBSORCAMENTO", "OBSORCAMENTO"},
    {"TXTDESCRICAO_SERVOFICINA", "DESCRICAO_SERVOFICINA"},
    {"LBLvSERV", "vSERV", Regra::DINHEIRO},
    {"TXTvDESCONTO", "vDESCONTO", Regra::DINHEIRO},
    {"LBLvTerz", "vTERZ", Regra::DINHEIRO},
    {"TXTvFrete", "vFRETE", Regra::DINHEIRO},
    {"TXTvOUTROS", "vOUTROS", Regra::DINHEIRO},
    {"TXTvDESC", "vDESC", Regra::DINHEIRO},
    {"LBLvFATURA", "vFATURA", Regra::DINHEIRO},
    {"TXTCLIENTEINFORMOU", "CLIENTE_INFORMOU"},
    {"MSKDT_PCLI", "DT_PCLI", Regra::CAIXA_DATA},
    {"MSKHR_PCLI", "HR_PCLI", Regra::CAIXA_HORA},
    {"TXTDOCUMENTO", "DOCUMENTO"},
    {"LBLRMR_NFRMT", "RMR"},
};

const Par PARES_REGISTRO[] = {
    {"LBLSPS_TERZ", "SPS", "LBLSTATUS_TERZ", "STATUS"},
    {"LBLcCSF", "cCSF", "LBLCONTA_SERFOR", "CONTA_SERFOR"},
    {"LBLcFor", "cFOR", "LBLFORNECEDOR", "FORNECEDOR"},
    {"LBLNR_OCF", "NR_OCF", "LBLOCF", "OCF"},
    {"LBLsREP", "sREP", "CMBPOSICAO_REPARO", "POSICAO_REPARO"},
    {"LBLSITORCA", "SIT_ORCA", "CMBSITUACAO_ORCA", "SITUACAO_ORCA"},
};

const Passo PASSOS_REGISTRO[] = {
    {"LBLFCDTHR_CTRLEPF", "USUARIO_CTRLEPF", "DT_EM", "HR_EM", "CUS"},
    {"LBLFCDTHR_CTRLEPF_ENVIO", "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO"},
    {"LBLFCDTHR_CTRLEPF_REMESSA", "USUARIO_RMT", "DT_RMT", "HR_RMT", "CF_RMT"},
    {"LBLFCDTHR_RMXEMISSAO_REMESSA", "USUARIO_RMX", "DT_RMX", "HR_RMX", nullptr},
    {"LBLFCDTHR_RMXEMBALAGEM_REMESSA", "USUARIO_RPP", "DT_RPP", "HR_RPP", nullptr},
    {"LBLFCDTHR_RMXEMBALAEXP_REMESSA", "USUARIO_EPP", "DT_EPP", "HR_EPP", nullptr},
    {"LBLFCDTHR_RMXEXPEDICAO_REMESSA", "USUARIO_LDP", "DT_LDP", "HR_LDP", nullptr},
    {"LBLFCDTHR_NOTAFISCALREMESSA", "USUARIO_ENF", "DT_ENF", "HR_ENF", nullptr},
    {"LBLFCDTHR_REGISTRONF_REMESSA", "USUARIO_RNF", "DT_RNF", "HR_RNF", nullptr},
    {"LBLFCDTHR_LIBERANF_REMESSA", "USUARIO_LNF", "DT_LNF", "HR_LNF", nullptr},
    {"LBLFCDTHR_CTRLS_RMT", "USUARIO_CTRLS", "DT_CTRLS", "HR_CTRLS", nullptr},
    {"LBLFCDTHR_ERM_RMT", "USUARIO_ERM", "DT_ERM", "HR_ERM", nullptr},
    {"LBLFCDTHR_IPFOR", "USUARIO_IPFOR", "DT_IPFOR", "HR_IPFOR", "CF_IPFOR"},
    {"LBLFCDTHR_IPCLI", "USUARIO_IPCLI", "DT_IPCLI", "HR_IPCLI", "CF_IPCLI"},
};

const Passo PASSOS_RETORNO[] = {
    {"LBLFCDTHR_CTRLEPF_RETORNO", "USUARIO_RETORNO", "DT_RETORNO", "HR_RETORNO", "CF_RETORNO"},
    {"LBLFCDTHR_CTRLEPF_RETORNO_XML", "USUARIO_XML", "DT_XML", "HR_XML", "CF_XML"},
    {"LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC", "USUARIO_EVP_RMR", "DT_EVP_RMR", "HR_EVP_RMR", "CF_EVP_RMR"},
    {"LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO", "USUARIO_LDP_RMR", "DT_LDP_RMR", "HR_LDP_RMR", "CF_LDP_RMR"},
};

const Campo CAMPOS_OS[] = {
    {"LBLOS", "NR_OS"},
    {"LBLCLIENTE", "RAZAO_SOCIAL"},
    {"LBLCRS", "CRS"},
    {"LBLDM", "DM"},
    {"LBLNOMEPRODUTO", "NOME_PRODUTO"},
    {"LBLcPROD", "CODIGO"},
    {"LBLPARTN", "PARTN"},
    {"LBLPN_CLIENTE", "PN_CLIENTE"},
    {"LBLCODPROD", "CODPROD"},
    {"LBLTIPOEQUIPA", "EQP"},
    {"LBLCTRLINTERNO", "CTRL_INTERNO"},
    {"LBLSERIE", "SERIE_PECA"},
    {"LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"},
    {"LBLSITITEM", "SIT_ITEM"},
    {"LBLRMR", "RMR"},
    {"LBLNRFENTRADA", "NRFE"},
    {"LBLFUNCIONARIO_RCBTO", "USUARIO_OS"},
    {"LBLNR_NFE", "NR_DF"},
    {"LBLPNCORRETO", "PN_DIVERGE"},
};

const Par PARES_OS[] = {
    {"LBLSPROD", "S_PROD", "LBLSTATUS_PRODUTO", "SITPROD"},    {"LBLCS", "CS", "LBLCONTASERVICO", "NOME_SERVICO"},
    {"LBLCCSP", "CCSP", "LBLNOMECCSP", "NOME_CCSP"},           {"LBLSITOS", "SIT_OS", "LBLSTATUSOS", "SITOS"},
    {"LBLSPS", "SPS", "LBLSTATUSMERIDANO", "STATUS_MERIDANO"},
};

// The fields and code pairs of a table into the labels.
void escreverCampos(RotulosCtrlepf& escrever, const Recordset& rs, std::span<const Campo> campos)
{
    for (const Campo& c : campos) escrever(c.controle, segundoRegra(rs, c));
}

void escreverPares(RotulosCtrlepf& escrever, const Recordset& rs, std::span<const Par> pares)
{
    for (const Par& p : pares) {
        const bool nulo = rs[p.colunaCodigo].ehNulo();
        escrever(p.controleCodigo, TEXTO_COLUNA(rs, p.colunaCodigo));
        escrever(p.controleTexto, nulo ? QString() : TEXTO_COLUNA(rs, p.colunaTexto));
    }
}

}  // namespace

std::optional<RotulosCtrlepf> ROTULOS_OS_DETALHE(long long NR_OS)
{
    const Recordset rs = LER_OS_UNIDADE(NR_OS);
    if (rs.eof()) return std::nullopt;
    RotulosCtrlepf escrever;
    escreverCampos(escrever, rs, CAMPOS_OS);
    escreverPares(escrever, rs, PARES_OS);
    if (!rs["CMZ"].ehNulo()) {
        escrever("LBLCMZ", TEXTO_COLUNA(rs, "CMZ"));
        const bool um = plataforma::texto::lerNumero(TEXTO_COLUNA(rs, "CMZ")) == Decimal(1);
        escrever("LBLCOBRA", um ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    } else {
        escrever("LBLCMZ", QString());
    }
    if (!rs["cSetor"].ehNulo()) {
        const bool semNome = rs["NOME_SETOR"].ehNulo();
        escrever("LBLcSetor", semNome ? QString() : TEXTO_COLUNA(rs, "cSetor"));
        escrever("LBLSETOR", TEXTO_COLUNA(rs, "NOME_SETOR"));
    }
    escrever("LBLDATAENTRADA", DATA_COLUNA(rs, "DT_EM"));
    escrever("LBLHORAENTRADA", HORA_COLUNA(rs, "HR_EM"));
    escrever("LBLDT_NFE", DATA_COLUNA(rs, "DT_DF"));
    const QDate hoje = plataforma::regras::hoje();
    const QDate entrada = rs["DT_EM"].ehNulo() ? hoje : rs["DT_EM"].data();
    escrever("LBLDIAS", QString::number(entrada.daysTo(hoje)));
    return escrever;
}

RegistroDetalhe REGISTRO_DETALHE(long long NR_OS, long long NR_CTRLEPF)
{
    RegistroDetalhe d;
    const Recordset rs = LER_OS_CTRLEPF(NR_OS, RegistrosCtrlepf::NAO_CANCELADOS, NR_CTRLEPF);
    if (rs.eof()) return d;
    d.encontrado = true;
    RotulosCtrlepf& escrever = d.registro;
    escrever("LBLNR_CTRLEPF", rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : TEXTO_COLUNA(rs, "NR_CTRLEPF"));
    if (!rs["IDtCTRLEPF"].ehNulo()) {
        escrever("LBLIDtCTRLEPF", TEXTO_COLUNA(rs, "IDtCTRLEPF"));
        if (!rs["TIPO_CTRLEPF"].ehNulo()) escrever("LBLTIPO_CTRLEPF", TEXTO_COLUNA(rs, "TIPO_CTRLEPF"));
    }
    escreverCampos(escrever, rs, CAMPOS_REGISTRO);
    escreverPares(escrever, rs, PARES_REGISTRO);
    for (const Passo& p : PASSOS_REGISTRO)
        escrever(p.controle, p.codigo ? QUEM_QUANDO(rs, p.usuario, p.data, p.hora, p.codigo)
                                      : QUEM_QUANDO_NOMEADO(rs, p.usuario, p.data, p.hora));
    escrever("LBLNOTA_REMESSA", rs["NR_NFRMT"].ehNulo()   ? QString()
                                : rs["DT_NFRMT"].ehNulo() ? TEXTO_COLUNA(rs, "NR_NFRMT")
                                                          : TEXTO_COLUNA(rs, "NR_NFRMT") + QStringLiteral(" - ") +
                                                                DATA_COLUNA(rs, "DT_NFRMT"));
    const bool saida = !rs["DT_FIN"].ehNulo() && !rs["HR_FIN"].ehNulo();
    escrever("LBLDTSAIDA_RMT",
             saida ? DATA_COLUNA(rs, "DT_FIN") + QStringLiteral(" - ") + HORA_COLUNA(rs, "HR_FIN") : QString());
    d.temRetorno = !rs["RMR"].ehNulo();
    // the return
    for (const Passo& p : PASSOS_RETORNO) d.retorno(p.controle, QUEM_QUANDO(rs, p.usuario, p.data, p.hora, p.codigo));
    const Valor nota = rs["NR_NFR"];
    QString retorno;
    if (!nota.ehNulo()) {
        retorno = plataforma::texto::formatar(nota.decimal(), QStringLiteral("000000000"));
        if (!rs["DT_NFR"].ehNulo()) retorno += QStringLiteral(" - ") + DATA_COLUNA(rs, "DT_NFR");
    }
    d.retorno("LBLNOTA_RETORNO", retorno);
    d.retorno("LBLNR_DESPESA", TEXTO_COLUNA(rs, "NR_DESPESA"));
    d.temDespesa = !rs["NR_DESPESA"].ehNulo();
    return d;
}

std::optional<RotulosCtrlepf> ROTULOS_PREVISAO_DETALHE(long long NR_PRTF)
{
    const Recordset rs = LER_PREVISOES_CTRLEPF(0, NR_PRTF);
    if (rs.eof()) return std::nullopt;
    RotulosCtrlepf escrever;
    escrever("LBLDT_INFO", CAIXA_DATA_COLUNA(rs, "DT_INFO"));
    escrever("LBLFORINFORMOU_PREVISAO", TEXTO_COLUNA(rs, "FORNECEDOR_INFO"));
    escrever("LBLOBS_PRTF", TEXTO_COLUNA(rs, "OBS_PRTF"));
    escrever("LBLDT_PRTF", CAIXA_DATA_COLUNA(rs, "DT_PRTF"));
    const bool semMeio = rs["cMinfo"].ehNulo();
    escrever("LBLcMinfo", TEXTO_COLUNA(rs, "cMinfo"));
    escrever("LBLMEIO_INFO", semMeio ? QString() : TEXTO_COLUNA(rs, "MEIO_INFO"));
    escrever("LBLFCDTHR_PREVFOR", ENTRADA_PREVISAO(rs));
    return escrever;
}

QString ENTRADA_PREVISAO(const Recordset& rs)
{
    return QUEM_QUANDO(rs, "USUARIO_PREVFOR", "DT_EM", "HR_EM", "CUS");
}

// ---------------------------------------------------------------------------------------------
// The viewer's grids

namespace {

constexpr ColunaDetalhe COLUNAS_CONSULTA[] = {
    {"CTRLEPF", 1200, 4, "NR_CTRLEPF"},
    {"TIPO CTRLEPF", 2500, -1, "TIPO_CTRLEPF"},
    {"CTRLI", 1000, -1, "CTRL_INTERNO"},
    {"SERIE", 2000, 4, "SERIE_PECA"},
    {"OS", 1000, 4, "NR_OS"},
    {"PN CLIENTE", 1800, 4, "PN_CLIENTE"},
    {"PRODUTO", 4000, 1, "NOME_PRODUTO"},
    {"RAZAO SOCIAL", 4000, 1, "RAZAO_SOCIAL"},
    {"NOTA ENTRADA", 1400, 4, "NR_DF"},
    {"RMR", 1500, 1, "RMR"},
    {"STATUS", 10000, 1, "STATUS_MERIDANO"},
};
static_assert(std::string_view(COLUNAS_CONSULTA[COLUNA_OS_DETALHE].coluna) == "NR_OS");

// the columns of LINHAS_ENVIO_DETALHE after the item number
const services::grade::Coluna COLUNAS_ENVIO[] = {
    {"ITEM", 900, 4},          {"CTRLEPF", 1000, 4}, {"NR CTRLEPF", 1200, 4},
    {"RAZAO SOCIAL", 5000, 1}, {"OS", 900, 4},       {"PN CLIENTE", 2000, 4},
    {"CODIGO", 800, 4},        {"PRODUTO", 5000, 1}, {"CTRL INTERNO", 1500, 4},
    {"SERIE PEÇA", 1500, 4},
};

const ColunaDetalhe COLUNAS_PREVISAO[] = {
    {"ITEM", 1000, 4, nullptr},
    {"DATA INFO", 1050, 1, "DT_INFO"},
    {"FORNECEDOR INFORMOU", 3000, 1, "FORNECEDOR_INFO"},
    {"NR PRTF", 1000, 4, "NR_PRTF"},
    {"PREVISAO", 1050, 1, "DT_PRTF"},
    {"INFORMAÇÃO PASSADA PELO FORNECEDOR", 10000, 1, "OBS_PRTF"},
    {"MEIO INFO", 1400, 1, "MEIO_INFO"},
    {"INFORMAÇÃO DISPONIBILIZADA-POR", 5000, 1, nullptr, ENTRADA_PREVISAO},
};

// A row of cells per row read; a column without a column name is the running item number.
std::vector<QStringList> linhas(Recordset rs, std::span<const ColunaDetalhe> colunas)
{
    std::vector<QStringList> r;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList linha;
        for (const ColunaDetalhe& c : colunas)
            linha << (c.valor ? c.valor(rs) : c.coluna ? TEXTO_COLUNA(rs, c.coluna) : QString::number(r.size() + 1));
        r.push_back(linha);
    }
    return r;
}

}  // namespace

std::span<const ColunaDetalhe> COLUNAS_REGISTROS_DETALHE()
{
    return COLUNAS_CONSULTA;
}
std::span<const services::grade::Coluna> COLUNAS_ENVIO_VISOR()
{
    return COLUNAS_ENVIO;
}
std::span<const ColunaDetalhe> COLUNAS_PREVISOES_DETALHE()
{
    return COLUNAS_PREVISAO;
}

std::vector<QStringList> LINHAS_REGISTROS_DETALHE(const ChaveRegistrosCtrlepf& chave)
{
    return linhas(LER_REGISTROS_CTRLEPF(chave), COLUNAS_CONSULTA);
}

std::vector<QStringList> LINHAS_ENVIO_VISOR(long long NR_ENVIO)
{
    std::vector<QStringList> r = LINHAS_ENVIO_DETALHE(NR_ENVIO);
    for (std::size_t i = 0; i < r.size(); ++i) r[i].prepend(QString::number(i + 1));
    return r;
}

std::vector<QStringList> LINHAS_PREVISOES_DETALHE(long long NR_CTRLEPF)
{
    return linhas(LER_PREVISOES_CTRLEPF(NR_CTRLEPF), COLUNAS_PREVISAO);
}

bool TEM_PREVISAO_CTRLEPF(long long NR_CTRLEPF)
{
    return !LER_PREVISOES_CTRLEPF(NR_CTRLEPF).eof();
}

}  // namespace external_repair
