#include "razao_detalhe.h"
#include "codigos.h"

#include "fiscal/razao_fiscal.h"

#include "platform/valor.h"

using plataforma::Valor;

namespace dialogs {

namespace {

// The column's text, or nothing for a Null column.
Texto texto(const fiscal::RegistroRazao& r, const char* coluna)
{
    const Valor& v = r[QString::fromLatin1(coluna)];
    if (v.ehNulo()) return std::nullopt;
    return v.texto();
}

}  // namespace

std::optional<RazaoDetalhe> BUSCAR_RAZAO_DETALHE(const QString& IDtRS, const QString& CRS)
{
    const auto registro = fiscal::LER_RAZAO_FISCAL(IDtRS, CRS);
    if (!registro) return std::nullopt;
    const fiscal::RegistroRazao& r = *registro;
    auto t = [&r](const char* coluna) { return texto(r, coluna); };
    RazaoDetalhe d;
    d.CRS = t("CRS");
    d.IDcRS = t("IDcRS");
    d.CADASTRO = t("CADASTRO");
    d.IDtRS = t("IDtRS");
    if (const Valor& tipo = r["IDtRS"]; !tipo.ehNulo())
        d.mostraCMZ = tipo.inteiro() != TIPO_FILIAL_NUMERO && tipo.inteiro() != TIPO_EMPRESA_NUMERO;
    d.TIPO_RS = t("TIPO_RS");
    d.NOME_FILIAL = t("NOME_FILIAL");
    d.RAZAO_SOCIAL = t("RAZAO_SOCIAL");
    d.CMZ = t("CMZ");
    d.CLISUB = t("CLISUB");
    d.FANTASIA = t("FANTASIA");
    d.ETIQUETA = t("ETIQUETA");
    d.CLASSE = t("CLASSE");
    d.indIEDest = t("indIEDest");
    d.CNPJ = t("CNPJ");
    d.IE = t("IE");
    d.CPF = t("CPF");
    d.RG = t("RG");
    d.CEP = t("CEP");
    d.IDcep = t("IDcep");
    d.cPAIS = t("cPAIS");
    d.PAIS = t("PAIS");
    d.cUF = t("cUF");
    d.UF = t("UF");
    d.ESTADO = t("ESTADO");
    d.cMun = t("cMun");
    d.CIDADE = t("CIDADE");
    d.cBAIRRO = t("cBAIRRO");
    d.BAIRRO = t("BAIRRO");
    d.REGIAO = t("REGIAO");
    d.CLG = t("CLG");
    d.NUMERO = t("NUMERO");
    d.CCE = t("CCE");
    d.NOME_CCE = t("NOME_CCE");
    d.COMPLEMENTO = t("COMPLEMENTO");
    d.LOGRADOURO = t("LOGRADOURO");
    d.ENDERECO = t("ENDERECO");
    d.COND = t("COND");
    d.CE_E = t("CE_E");
    d.CE_F = t("CE_F");
    d.EMAIL = t("EMAIL");
    d.CONTATO_PRINCIPAL = t("CONTATO_PRINCIPAL");
    d.DT_EM = t("DT_EM");
    d.DT_ATUA = t("DT_ATUA");
    d.IDeRS = t("IDeRS");
    d.SPS = t("SPS");
    if (!r["DT_NIVER"].ehNulo()) d.DT_NIVER = r["DT_NIVER"].data().toString(QStringLiteral("dd/MM/yyyy"));
    return d;
}

EntregaRazao BUSCAR_ENTREGA_RAZAO(const QString& CRS)
{
    const auto registro = fiscal::LER_ENTREGA_CLIENTE(CRS);
    const fiscal::RegistroRazao r = registro ? *registro : fiscal::RegistroRazao();
    auto t = [&r](const char* coluna) { return texto(r, coluna); };
    EntregaRazao e;
    e.CEP_EE = t("CEP_EE");
    e.IDcep_EE = t("IDcep_EE");
    e.CPAIS_EE = t("CPAIS_EE");
    e.Pais_EE = t("Pais_EE");
    e.CUF_EE = t("CUF_EE");
    e.UF_EE = t("UF_EE");
    e.ESTADO_EE = t("ESTADO_EE");
    e.CMUN_EE = t("CMUN_EE");
    e.CIDADE_EE = t("CIDADE_EE");
    e.cBAIRRO_EE = t("cBAIRRO_EE");
    e.BAIRRO_EE = t("BAIRRO_EE");
    e.cREGIAO_EE = t("cREGIAO_EE");
    e.REGIAO_EE = t("REGIAO_EE");
    e.CLG_EE = t("CLG_EE");
    e.NUMERO_EE = t("NUMERO_EE");
    e.NOME_CCE_EE = t("NOME_CCE_EE");
    e.LOGRADOURO_EE = t("LOGRADOURO_EE");
    e.ENDERECO_EE = t("ENDERECO_EE");
    e.CCE_EE = t("CCE_EE");
    e.COMPLEMENTO_EE = t("COMPLEMENTO_EE");
    e.CNPJ_EE = t("CNPJ_EE");
    e.IE_EE = t("IE_EE");
    e.complementoProprio = e.CCE_EE && Valor(*e.CCE_EE).inteiro() != 1;
    return e;
}

}  // namespace dialogs
