#include "rotulos_ctrlepf.h"

#include "ctrlepf.h"
#include "manutencao_ctrlepf.h"

#include "platform/regras.h"
#include "platform/texto.h"

#include <QDate>

#include <array>

using plataforma::db::Recordset;

namespace external_repair {

void RotulosCtrlepf::operator()(const char* nome, const QString& valor)
{
    valores.emplace_back(QString::fromLatin1(nome), valor);
}

void RotulosCtrlepf::par(const Recordset& rs, const char* codigo, const char* colunaCodigo, const char* nome,
                         const char* colunaNome)
{
    const bool nulo = rs[colunaCodigo].ehNulo();
    (*this)(codigo, nulo ? QString() : TEXTO_COLUNA(rs, colunaCodigo));
    (*this)(nome, nulo ? QString() : TEXTO_COLUNA(rs, colunaNome));
}

QString TEXTO_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.texto();
}

std::vector<QStringList> CELULAS_DAS_LINHAS(Recordset rs, std::span<const char* const> colunas)
{
    std::vector<QStringList> linhas;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList linha;
        for (const char* coluna : colunas) linha << rs[coluna].texto();
        linhas.push_back(linha);
    }
    return linhas;
}

QString DATA_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.data().toString(QStringLiteral("dd/MM/yyyy"));
}

QString HORA_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : v.hora().toString(QStringLiteral("HH:mm:ss"));
}

QString CAIXA_DATA_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? DATA_VAZIA : DATA_COLUNA(rs, coluna);
}

QString CAIXA_HORA_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? HORA_VAZIA : HORA_COLUNA(rs, coluna);
}

QString DINHEIRO_COLUNA(const Recordset& rs, const char* coluna)
{
    const plataforma::Valor v = rs[coluna];
    return v.ehNulo() ? QString() : plataforma::texto::formatar(v.decimal(), QStringLiteral("###,###,##0.00"));
}

QString DIAS_COLUNA(const Recordset& rs, const char* coluna)
{
    return rs[coluna].ehNulo() ? QString() : TEXTO_COLUNA(rs, coluna) + QStringLiteral(" DIAS");
}

QString QUEM_QUANDO(const Recordset& rs, const char* usuario, const char* data, const char* hora,
                    const char* codigoUsuario)
{
    if (rs[data].ehNulo() || rs[hora].ehNulo() || rs[codigoUsuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral(" - ") + DATA_COLUNA(rs, data) + QStringLiteral("-") +
           HORA_COLUNA(rs, hora);
}

QString QUEM_QUANDO_NOMEADO(const Recordset& rs, const char* usuario, const char* data, const char* hora)
{
    if (rs[data].ehNulo() || rs[hora].ehNulo() || rs[usuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral("-") + DATA_COLUNA(rs, data) + QStringLiteral(" - ") +
           HORA_COLUNA(rs, hora);
}

namespace {

// Who did a step and when: with the user's name, missing date and time leaving their places.
QString carimboPasso(const Recordset& rs, const char* usuario, const char* dt, const char* hr)
{
    if (rs[usuario].ehNulo()) return {};
    return TEXTO_COLUNA(rs, usuario) + QStringLiteral("-") + DATA_COLUNA(rs, dt) + QStringLiteral(" - ") +
           HORA_COLUNA(rs, hr);
}

// The record's own tab (number, kind, who made it and when, supplier account and status) and its
// dispatch with who sent it and when.
void abaRegistro(RotulosCtrlepf& escrever, const Recordset& rs)
{
    escrever("LBLNR_CTRLEPF", rs["NR_CTRLEPF"].ehNulo() ? QStringLiteral("0") : TEXTO_COLUNA(rs, "NR_CTRLEPF"));
    if (!rs["IDtCTRLEPF"].ehNulo()) {
        escrever("LBLIDtCTRLEPF", TEXTO_COLUNA(rs, "IDtCTRLEPF"));
        if (!rs["TIPO_CTRLEPF"].ehNulo()) escrever("LBLTIPO_CTRLEPF", TEXTO_COLUNA(rs, "TIPO_CTRLEPF"));
    }
    escrever("LBLFCDTHR_CTRLEPF", QUEM_QUANDO(rs, "USUARIO_CTRLEPF", "DT_EM", "HR_EM", "CUS"));
    escrever.par(rs, "LBLcCSF", "cCSF", "LBLCONTA_SERFOR", "CONTA_SERFOR");
    escrever.par(rs, "LBLSPS_TERZ", "SPS", "LBLSTATUS_TERZ", "STATUS");
    // tab Envio
    escrever("LBLNR_ENVIO", TEXTO_COLUNA(rs, "NR_ENVIO"));
    escrever("LBLFCDTHR_CTRLEPF_ENVIO", QUEM_QUANDO(rs, "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO"));
}

// The record's values (service, discount, outsourced, freight, others, deduction, invoice) into
// the screen's seven controls of them, in that order.
void valores(RotulosCtrlepf& escrever, const Recordset& rs, const std::array<const char*, 7>& controles)
{
    static const char* const colunas[] = {"vSERV", "vDESCONTO", "vTERZ", "vFRETE", "vOUTROS", "vDESC", "vFATURA"};
    for (std::size_t i = 0; i < controles.size(); ++i) escrever(controles[i], DINHEIRO_COLUNA(rs, colunas[i]));
}

// LBLDIAS: the days since the unit's entry (0 without an entry date).
void diasDesdeEntrada(RotulosCtrlepf& escrever, const Recordset& rs)
{
    const QDate hoje = plataforma::regras::hoje();
    const QDate entrada = rs["DT_EM"].ehNulo() ? hoje : rs["DT_EM"].data();
    escrever("LBLDIAS", QString::number(entrada.daysTo(hoje)));
}

}  // namespace

std::optional<RotulosCtrlepf> ROTULOS_OS_CTRLEPF(long long NR_OS)
{
    const Recordset rs = LER_OS_UNIDADE(NR_OS);
    if (rs.eof()) return std::nullopt;
    RotulosCtrlepf escrever;
    static const std::pair<const char*, const char*> textos[] = {
        {"LBLOS", "NR_OS"},
        {"LBLRMR", "RMR"},
        {"LBLNR_NFE", "NR_DF"},
        {"LBLCODPROD", "CODPROD"},
        {"LBLCODIGO", "CODIGO"},
        {"LBLPARTN", "PARTN"},
        {"LBLTIPOEQUIPA", "EQP"},
        {"LBLNOMEPRODUTO", "NOME_PRODUTO"},
        {"LBLPN_CLIENTE", "PN_CLIENTE"},
        {"LBLCTRLINTERNO", "CTRL_INTERNO"},
        {"LBLSERIE", "SERIE_PECA"},
        {"LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"},
        {"LBLDM", "DM"},
        {"LBLSITITEM", "SIT_ITEM"},
        {"LBLCRS", "CRS"},
        {"LBLCLIENTE", "RAZAO_SOCIAL"},
        {"LBLFUNCIONARIO_RCBTO", "USUARIO_OS"},
        {"LBLNRFENTRADA", "NRFE"},
    };
    for (const auto& [rotulo, coluna] : textos) escrever(rotulo, TEXTO_COLUNA(rs, coluna));
    escrever.par(rs, "LBLCCSP", "CCSP", "LBLNOMECCSP", "NOME_CCSP");
    escrever.par(rs, "LBLCS", "CS", "LBLCONTASERVICO", "NOME_SERVICO");
    escrever.par(rs, "LBLSPROD", "S_PROD", "LBLSTATUS_PRODUTO", "SITPROD");
    escrever.par(rs, "LBLSITOS", "SIT_OS", "LBLSTATUSOS", "SITOS");
    escrever.par(rs, "LBLSPS", "SPS", "LBLSTATUSMERIDANO", "STATUS_MERIDANO");
    escrever("LBLSTATUS_MERIDANO", rs["SPS"].ehNulo() ? QString() : TEXTO_COLUNA(rs, "STATUS_MERIDANO"));
    escrever("LBLTIPO_RS", QStringLiteral("CLIENTE"));
    if (!rs["CMZ"].ehNulo()) {
        escrever("LBLCMZ", TEXTO_COLUNA(rs, "CMZ"));
        escrever("LBLCOBRA", rs["CMZ"].inteiro() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    } else {
        escrever("LBLCMZ", QString());
    }
    escrever("LBLDT_NFE", DATA_COLUNA(rs, "DT_EM"));
    escrever("LBLHORAENTRADA", HORA_COLUNA(rs, "HR_EM"));
    const bool semSetor = rs["cSetor"].ehNulo() || rs["NOME_SETOR"].ehNulo();
    escrever("LBLcSetor", semSetor ? QString() : TEXTO_COLUNA(rs, "cSetor"));
    escrever("LBLSETOR", semSetor ? QString() : TEXTO_COLUNA(rs, "NOME_SETOR"));

    diasDesdeEntrada(escrever, rs);
    return escrever;
}

std::optional<RotulosCtrlepf> ROTULOS_REGISTRO_CTRLEPF(long long NR_OS, const QString& DIAS)
{
    const Recordset rs = LER_OS_CTRLEPF(NR_OS);
    if (rs.eof()) return std::nullopt;
    RotulosCtrlepf escrever;
    abaRegistro(escrever, rs);
    escrever.par(rs, "LBLcFor", "cFOR", "LBLFORNECEDOR", "FORNECEDOR");
    // tab Remessa
    escrever("LBLNR_RMT", TEXTO_COLUNA(rs, "NR_RMT"));
    escrever("LBLFCDTHR_CTRLEPF_REMESSA", QUEM_QUANDO(rs, "USUARIO_RMT", "DT_RMT", "HR_RMT", "CF_RMT"));
    escrever("LBLRMX_RMT", TEXTO_COLUNA(rs, "RMX"));
    escrever("LBLNR_FISCAL_RMT", TEXTO_COLUNA(rs, "NR_PRNFS"));
    escrever("LBLFCDTHR_RMXEMISSAO_REMESSA", carimboPasso(rs, "USUARIO_RMX", "DT_RMX", "HR_RMX"));
    escrever("LBLFCDTHR_RMXEMBALAGEM_REMESSA", carimboPasso(rs, "USUARIO_EVP", "DT_EVP", "HR_EVP"));
    escrever("LBLFCDTHR_RMXEMBALAEXP_REMESSA", carimboPasso(rs, "USUARIO_EPP", "DT_EPP", "HR_EPP"));
    escrever("LBLFCDTHR_RMXEXPEDICAO_REMESSA", carimboPasso(rs, "USUARIO_LDP", "DT_LDP", "HR_LDP"));
    escrever("LBLNOTA_REMESSA", rs["NR_NFRMT"].ehNulo()   ? QString()
                                : rs["DT_NFRMT"].ehNulo() ? TEXTO_COLUNA(rs, "NR_NFRMT")
                                                          : TEXTO_COLUNA(rs, "NR_NFRMT") + QStringLiteral(" - ") +
                                                                DATA_COLUNA(rs, "DT_NFRMT"));
    escrever("LBLFCDTHR_NOTAFISCALREMESSA", carimboPasso(rs, "USUARIO_ENF", "DT_ENF", "HR_ENF"));
    escrever("LBLFCDTHR_REGISTRONF_REMESSA", carimboPasso(rs, "USUARIO_RNF", "DT_RNF", "HR_RNF"));
    escrever("LBLFCDTHR_LIBERANF_REMESSA", carimboPasso(rs, "USUARIO_LNF", "DT_LNF", "HR_LNF"));
    escrever("LBLNR_CTRLS_RMT", TEXTO_COLUNA(rs, "NR_CTRLS"));
    escrever("LBLTIPO_CTRLS_RMT", TEXTO_COLUNA(rs, "TIPO_CTRLS"));
    escrever("LBLFCDTHR_CTRLS_RMT", carimboPasso(rs, "USUARIO_CTRLS", "DT_CTRLS", "HR_CTRLS"));
    escrever("LBLNR_ERM_RMT", TEXTO_COLUNA(rs, "NR_ERM"));
    escrever("LBLFCDTHR_ERM_RMT", carimboPasso(rs, "USUARIO_ERM", "DT_ERM", "HR_ERM"));
    escrever("LBLDTSAIDA_RMT", rs["DT_FIN"].ehNulo()
                                   ? QString()
                                   : DATA_COLUNA(rs, "DT_FIN") + QStringLiteral(" - ") + HORA_COLUNA(rs, "HR_FIN"));
    // tab Fornecedor
    escrever.par(rs, "LBLsREP", "sREP", "CMBPOSICAO_REPARO", "POSICAO_REPARO");
    escrever("TXTFORNECEDOR_INFORMOU", TEXTO_COLUNA(rs, "FORNECEDOR_INFORMOU"));
    escrever("MSKDT_POS", CAIXA_DATA_COLUNA(rs, "DT_POS"));
    escrever("MSKHR_POS", CAIXA_HORA_COLUNA(rs, "HR_POS"));
    escrever("CMBPRAZO", rs["PrzE"].ehNulo() ? QString() : TEXTO_COLUNA(rs, "PrzE") + DIAS);
    escrever("MSKDTPRAZO", CAIXA_DATA_COLUNA(rs, "DT_PRZ"));
    escrever("LBLFCDTHR_IPFOR", QUEM_QUANDO(rs, "USUARIO_IPFOR", "DT_IPFOR", "HR_IPFOR", "CF_IPFOR"));
    escrever("MSKDT_ORCA", CAIXA_DATA_COLUNA(rs, "DT_ORCA"));
    escrever("MSKHR_ORCA", CAIXA_HORA_COLUNA(rs, "HR_ORCA"));
    escrever("CMBPRAZOVAL", rs["PRZ_ORCA"].ehNulo() ? QString() : TEXTO_COLUNA(rs, "PRZ_ORCA") + DIAS);
    escrever("MSKDTVALIDA", CAIXA_DATA_COLUNA(rs, "DT_VAL"));
    escrever("TXTOBSORCAMENTO", TEXTO_COLUNA(rs, "OBSORCAMENTO"));
    escrever("TXTDESCRICAO_SERVOFICINA", TEXTO_COLUNA(rs, "DESCRICAO_SERVOFICINA"));
    valores(escrever, rs,
            {"LBLvSERV", "TXTvDESCONTO", "LBLvTerz", "TXTvFrete", "TXTvOUTROS", "TXTvDESC", "LBLvFATURA"});
    // tab Posição Orca
    escrever.par(rs, "LBLSITORCA", "SIT_ORCA", "CMBSITUACAO_ORCA", "SITUACAO_ORCA");
    escrever("TXTCLIENTEINFORMOU", TEXTO_COLUNA(rs, "CLIENTE_INFORMOU"));
    escrever("MSKDT_PCLI", CAIXA_DATA_COLUNA(rs, "DT_PCLI"));
    escrever("MSKHR_PCLI", CAIXA_HORA_COLUNA(rs, "HR_PCLI"));
    escrever("TXTDOCUMENTO", TEXTO_COLUNA(rs, "DOCUMENTO"));
    escrever("LBLFCDTHR_IPCLI", QUEM_QUANDO(rs, "USUARIO_IPCLI", "DT_IPCLI", "HR_IPCLI", "CF_IPCLI"));
    return escrever;
}

std::vector<QStringList> LINHAS_ENVIO_DETALHE(long long NR_ENVIO)
{
    std::vector<QStringList> linhas;
    if (NR_ENVIO == 0) return linhas;
    static const char* const nomes[] = {"CTRLEPF", "NR_CTRLEPF",   "RAZAO_SOCIAL", "NR_OS",     "PN_CLIENTE",
                                        "CODIGO",  "NOME_PRODUTO", "CTRL_INTERNO", "SERIE_PECA"};
    for (Recordset rs = LER_ENVIO_DETALHE(NR_ENVIO); !rs.eof(); rs.moveNext()) {
        QStringList l;
        for (const char* n : nomes) l << TEXTO_COLUNA(rs, n);
        linhas.push_back(l);
    }
    return linhas;
}

std::optional<RotulosCtrlepf> ROTULOS_ENVIO_CTRLEPF(long long NR_ENVIO)
{
    const Recordset rs = LER_ENVIO_CTRLEPF(NR_ENVIO);
    if (rs.eof()) return std::nullopt;
    RotulosCtrlepf escrever;
    escrever("LBLNR_ENVIO", TEXTO_COLUNA(rs, "NR_ENVIO"));
    escrever("LBLFCDTHR_CTRLEPF_ENVIO", QUEM_QUANDO(rs, "USUARIO_ENVIO", "DT_ENVIO", "HR_ENVIO", "CF_ENVIO"));
    escrever("LBLcFor", TEXTO_COLUNA(rs, "cFOR"));
    escrever("LBLFORNECEDOR", rs["cFOR"].ehNulo() ? QString() : TEXTO_COLUNA(rs, "FORNECEDOR"));
    escrever("LBLNR_OCF", TEXTO_COLUNA(rs, "NR_OCF"));
    escrever("LBLOCF", rs["NR_OCF"].ehNulo() ? QString() : TEXTO_COLUNA(rs, "OCF"));
    escrever("LBLSPS_ENVIO", TEXTO_COLUNA(rs, "SPS"));
    escrever("LBLSTATUS_MERIDANO", rs["SPS"].ehNulo() ? QString() : TEXTO_COLUNA(rs, "STATUS"));
    return escrever;
}

std::optional<RotulosCtrlepf> ROTULOS_UNIDADE_ENVIO(long long NR_OS)
{
    const Recordset rs = LER_OS_UNIDADE(NR_OS);
    if (rs.eof()) return std::nullopt;
    // the control and the column it shows
    static const std::pair<const char*, const char*> textos[] = {
        {"LBLRMR", "RMR"},
        {"LBLCLIENTE", "RAZAO_SOCIAL"},
        {"LBLNOMEPRODUTO", "NOME_PRODUTO"},
        {"LBLPN_CLIENTE", "PN_CLIENTE"},
        {"LBLCTRLINTERNO", "CTRL_INTERNO"},
        {"LBLSERIE", "SERIE_PECA"},
        {"LBLSERIAL_CLIENTE", "SERIAL_CLIENTE"},
        {"LBLSITITEM", "SIT_ITEM"},
        {"LBLSPS", "SPS"},
        {"LBLSTATUSMERIDANO", "STATUS_MERIDANO"},
    };
    RotulosCtrlepf escrever;
    for (const auto& [controle, coluna] : textos) escrever(controle, TEXTO_COLUNA(rs, coluna));
    diasDesdeEntrada(escrever, rs);
    return escrever;
}

std::optional<RotulosCtrlepf> ROTULOS_REGISTRO_ENVIO(long long NR_OS)
{
    const Recordset rs = LER_OS_CTRLEPF(NR_OS);
    if (rs.eof()) return std::nullopt;
    RotulosCtrlepf escrever;
    abaRegistro(escrever, rs);
    escrever("LBLcFor", TEXTO_COLUNA(rs, "cFOR"));
    valores(escrever, rs, {"LBLvSERV", "LBLvDESCONTO", "LBLvTerz", "LBLvFrete", "LBLvOUTROS", "LBLvDesc", "LBLvOCF"});
    return escrever;
}

}  // namespace external_repair
