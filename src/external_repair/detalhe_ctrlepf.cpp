/*
 * Turns the rows that leitura_ctrlepf.h reads into the texts the viewer shows, without writing
 * anything. A key gives the rows of the records' grid, a chosen record gives its detail with its
 * return, and that record's number gives its forecasts, whose own number opens one forecast in
 * full. Each grid is a column table plus a row type whose cells follow that table by position, so
 * the two change together. Nothing is kept between calls: each function reads again and answers an
 * empty result when no row is found.
 */
#include "detalhe_ctrlepf.h"

#include "leitura_ctrlepf.h"

#include "platform/texto.h"

using plataforma::Valor;
using plataforma::db::Recordset;

namespace external_repair {

// The shared record pages are filled first by PREENCHER_REGISTRO_CTRLEPF, then this function adds
// what only the viewer shows from the same row.
RegistroDetalhe REGISTRO_DETALHE(long long NR_OS, long long NR_CTRLEPF)
{
    RegistroDetalhe d;
    const Recordset rs = LER_OS_CTRLEPF(NR_OS, RegistrosCtrlepf::NAO_CANCELADOS, NR_CTRLEPF);
    // With no row the texts stay empty and `encontrado` false, so the caller tests that flag
    // before it shows a page.
    if (rs.eof()) return d;
    d.encontrado = true;
    PREENCHER_REGISTRO_CTRLEPF(rs, d, CarimbosRegistro::COMPLETOS);
    // Code and text are set together or not at all: a record without a purchase order leaves both
    // empty.
    if (!rs["NR_OCF"].ehNulo()) d.OCF = {TEXTO_COLUNA(rs, "NR_OCF"), TEXTO_COLUNA(rs, "OCF")};
    d.RMR = TEXTO_COLUNA(rs, "RMR");
    // The flag follows the column being null, not its text being empty; `temDespesa` below works
    // the same way.
    d.temRetorno = !rs["RMR"].ehNulo();
    // the return
    d.RETORNO_EMITIDO = QUEM_QUANDO(rs, "USUARIO_RETORNO", "DT_RETORNO", "HR_RETORNO", "CF_RETORNO");
    d.RETORNO_XML = QUEM_QUANDO(rs, "USUARIO_XML", "DT_XML", "HR_XML", "CF_XML");
    d.RETORNO_ENVIADO = QUEM_QUANDO(rs, "USUARIO_EVP_RMR", "DT_EVP_RMR", "HR_EVP_RMR", "CF_EVP_RMR");
    d.RETORNO_RECEBIDO = QUEM_QUANDO(rs, "USUARIO_LDP_RMR", "DT_LDP_RMR", "HR_LDP_RMR", "CF_LDP_RMR");
    const Valor nota = rs["NR_NFR"];
    if (!nota.ehNulo()) {
        // The mask pads with zeros: note 1234 is shown as "000001234", and its date follows after
        // " - " only when one is stored.
        d.NOTA_RETORNO = plataforma::texto::formatar(nota.decimal(), QStringLiteral("000000000"));
        if (!rs["DT_NFR"].ehNulo()) d.NOTA_RETORNO += QStringLiteral(" - ") + DATA_COLUNA(rs, "DT_NFR");
    }
    d.NR_DESPESA = TEXTO_COLUNA(rs, "NR_DESPESA");
    d.temDespesa = !rs["NR_DESPESA"].ehNulo();
    return d;
}

namespace {

// Who entered a forecast and when.
QString entradaPrevisao(const Recordset& rs)
{
    return QUEM_QUANDO(rs, "USUARIO_PREVFOR", "DT_EM", "HR_EM", "CUS");
}

}  // namespace

std::optional<PrevisaoDetalhe> PREVISAO_DETALHE(long long NR_PRTF)
{
    // The record key is passed as 0 because the forecast's own number does the finding here.
    const Recordset rs = LER_PREVISOES_CTRLEPF(0, NR_PRTF);
    if (rs.eof()) return std::nullopt;
    const bool meio = !rs["cMinfo"].ehNulo();
    return PrevisaoDetalhe{CAIXA_DATA_COLUNA(rs, "DT_INFO"), TEXTO_COLUNA(rs, "FORNECEDOR_INFO"),
                           TEXTO_COLUNA(rs, "OBS_PRTF"),      CAIXA_DATA_COLUNA(rs, "DT_PRTF"),
                           TEXTO_COLUNA(rs, "cMinfo"),        meio ? TEXTO_COLUNA(rs, "MEIO_INFO") : QString(),
                           entradaPrevisao(rs)};
}

// ---------------------------------------------------------------------------------------------
// The viewer's grids

QStringList RegistroEncontrado::celulas() const
{
    // The cells stand in the order of COLUNAS_REGISTROS_DETALHE, eleven each; all are texts, so a
    // swapped pair compiles and shows under the wrong caption.
    return {NR_CTRLEPF, TIPO_CTRLEPF, CTRL_INTERNO, SERIE_PECA, NR_OS, PN_CLIENTE,
            NOME_PRODUTO, RAZAO_SOCIAL, NR_DF, RMR, STATUS_MERIDANO};
}

std::span<const services::grade::Coluna> COLUNAS_REGISTROS_DETALHE()
{
    // The table is static because the answer is only a span over it, which must stay valid after
    // the return.
    static const services::grade::Coluna colunas[] = {
        {"CTRLEPF", 1200, 4},      {"TIPO CTRLEPF", 2500, -1}, {"CTRLI", 1000, -1},         {"SERIE", 2000, 4},
        {"OS", 1000, 4},           {"PN CLIENTE", 1800, 4},    {"PRODUTO", 4000, 1},        {"RAZAO SOCIAL", 4000, 1},
        {"NOTA ENTRADA", 1400, 4}, {"RMR", 1500, 1},           {"STATUS", 10000, 1},
    };
    return colunas;
}

std::vector<RegistroEncontrado> REGISTROS_DETALHE(const ChaveRegistrosCtrlepf& chave)
{
    std::vector<RegistroEncontrado> registros;
    for (Recordset rs = LER_REGISTROS_CTRLEPF(chave); !rs.eof(); rs.moveNext())
        registros.push_back({TEXTO_COLUNA(rs, "NR_CTRLEPF"), TEXTO_COLUNA(rs, "TIPO_CTRLEPF"),
                             TEXTO_COLUNA(rs, "CTRL_INTERNO"), TEXTO_COLUNA(rs, "SERIE_PECA"), TEXTO_COLUNA(rs, "NR_OS"),
                             TEXTO_COLUNA(rs, "PN_CLIENTE"), TEXTO_COLUNA(rs, "NOME_PRODUTO"),
                             TEXTO_COLUNA(rs, "RAZAO_SOCIAL"), TEXTO_COLUNA(rs, "NR_DF"), TEXTO_COLUNA(rs, "RMR"),
                             TEXTO_COLUNA(rs, "STATUS_MERIDANO")});
    return registros;
}

QStringList PrevisaoDoRegistro::celulas() const
{
    // Same order as COLUNAS_PREVISOES_DETALHE, eight cells for eight columns.
    return {ITEM, DT_INFO, FORNECEDOR_INFO, NR_PRTF, DT_PRTF, OBS_PRTF, MEIO_INFO, ENTRADA};
}

std::span<const services::grade::Coluna> COLUNAS_PREVISOES_DETALHE()
{
    static const services::grade::Coluna colunas[] = {
        {"ITEM", 1000, 4},
        {"DATA INFO", 1050, 1},
        {"FORNECEDOR INFORMOU", 3000, 1},
        {"NR PRTF", 1000, 4},
        {"PREVISAO", 1050, 1},
        {"INFORMAÇÃO PASSADA PELO FORNECEDOR", 10000, 1},
        {"MEIO INFO", 1400, 1},
        {"INFORMAÇÃO DISPONIBILIZADA-POR", 5000, 1},
    };
    return colunas;
}

std::vector<PrevisaoDoRegistro> PREVISOES_DETALHE(long long NR_CTRLEPF)
{
    std::vector<PrevisaoDoRegistro> previsoes;
    for (Recordset rs = LER_PREVISOES_CTRLEPF(NR_CTRLEPF); !rs.eof(); rs.moveNext())
        previsoes.push_back({QString::number(previsoes.size() + 1), TEXTO_COLUNA(rs, "DT_INFO"),
                             TEXTO_COLUNA(rs, "FORNECEDOR_INFO"), TEXTO_COLUNA(rs, "NR_PRTF"),
                             TEXTO_COLUNA(rs, "DT_PRTF"), TEXTO_COLUNA(rs, "OBS_PRTF"), TEXTO_COLUNA(rs, "MEIO_INFO"),
                             entradaPrevisao(rs)});
    return previsoes;
}

bool TEM_PREVISAO_CTRLEPF(long long NR_CTRLEPF)
{
    // Only the presence of a first row is tested, so no display rows are built.
    return !LER_PREVISOES_CTRLEPF(NR_CTRLEPF).eof();
}

}  // namespace external_repair
