/*
 * Turns a fiscal record into the optional texts of the detail dialog. Two tables pair each struct
 * member with its column name, and one template walks whichever table fits the struct, so plain
 * columns need no code of their own. Values that need a decision or a format, such as the birthday
 * and the two flags, are set after that walk. A missing party gives no result, while a missing
 * delivery address gives an empty one.
 */
#include "razao_detalhe.h"
#include "codigos.h"

#include "fiscal/razao_fiscal.h"

#include "platform/valor.h"

#include <utility>

using plataforma::Valor;

namespace dialogs {

namespace {

// The column's text, or nothing for a Null column.
Texto texto(const fiscal::RegistroRazao& r, const char* coluna)
{
    const Valor& v = r[QString::fromLatin1(coluna)];
    // Only Null becomes nullopt; a column holding an empty text still gives an optional with a
    // value, and callers can tell the two apart.
    if (v.ehNulo()) return std::nullopt;
    return v.texto();
}

// The columns read as they are, each into its member of the same name.
const std::pair<Texto RazaoDetalhe::*, const char*> COLUNAS_RAZAO[] = {
    {&RazaoDetalhe::CRS, "CRS"},
    {&RazaoDetalhe::IDcRS, "IDcRS"},
    {&RazaoDetalhe::CADASTRO, "CADASTRO"},
    {&RazaoDetalhe::IDtRS, "IDtRS"},
    {&RazaoDetalhe::TIPO_RS, "TIPO_RS"},
    {&RazaoDetalhe::NOME_FILIAL, "NOME_FILIAL"},
    {&RazaoDetalhe::RAZAO_SOCIAL, "RAZAO_SOCIAL"},
    {&RazaoDetalhe::CMZ, "CMZ"},
    {&RazaoDetalhe::CLISUB, "CLISUB"},
    {&RazaoDetalhe::FANTASIA, "FANTASIA"},
    {&RazaoDetalhe::ETIQUETA, "ETIQUETA"},
    {&RazaoDetalhe::CLASSE, "CLASSE"},
    {&RazaoDetalhe::indIEDest, "indIEDest"},
    {&RazaoDetalhe::CNPJ, "CNPJ"},
    {&RazaoDetalhe::IE, "IE"},
    {&RazaoDetalhe::CPF, "CPF"},
    {&RazaoDetalhe::RG, "RG"},
    {&RazaoDetalhe::CEP, "CEP"},
    {&RazaoDetalhe::IDcep, "IDcep"},
    {&RazaoDetalhe::cPAIS, "cPAIS"},
    {&RazaoDetalhe::PAIS, "PAIS"},
    {&RazaoDetalhe::cUF, "cUF"},
    {&RazaoDetalhe::UF, "UF"},
    {&RazaoDetalhe::ESTADO, "ESTADO"},
    {&RazaoDetalhe::cMun, "cMun"},
    {&RazaoDetalhe::CIDADE, "CIDADE"},
    {&RazaoDetalhe::cBAIRRO, "cBAIRRO"},
    {&RazaoDetalhe::BAIRRO, "BAIRRO"},
    {&RazaoDetalhe::REGIAO, "REGIAO"},
    {&RazaoDetalhe::CLG, "CLG"},
    {&RazaoDetalhe::NUMERO, "NUMERO"},
    {&RazaoDetalhe::CCE, "CCE"},
    {&RazaoDetalhe::NOME_CCE, "NOME_CCE"},
    {&RazaoDetalhe::COMPLEMENTO, "COMPLEMENTO"},
    {&RazaoDetalhe::LOGRADOURO, "LOGRADOURO"},
    {&RazaoDetalhe::ENDERECO, "ENDERECO"},
    {&RazaoDetalhe::COND, "COND"},
    {&RazaoDetalhe::CE_E, "CE_E"},
    {&RazaoDetalhe::CE_F, "CE_F"},
    {&RazaoDetalhe::EMAIL, "EMAIL"},
    {&RazaoDetalhe::CONTATO_PRINCIPAL, "CONTATO_PRINCIPAL"},
    {&RazaoDetalhe::DT_EM, "DT_EM"},
    {&RazaoDetalhe::DT_ATUA, "DT_ATUA"},
    {&RazaoDetalhe::IDeRS, "IDeRS"},
    {&RazaoDetalhe::SPS, "SPS"},
};

// A new member of EntregaRazao needs a row here or it stays empty. All members share one type, so
// a member paired with the wrong column compiles without complaint.
const std::pair<Texto EntregaRazao::*, const char*> COLUNAS_ENTREGA[] = {
    {&EntregaRazao::CEP_EE, "CEP_EE"},
    {&EntregaRazao::IDcep_EE, "IDcep_EE"},
    {&EntregaRazao::CPAIS_EE, "CPAIS_EE"},
    {&EntregaRazao::Pais_EE, "Pais_EE"},
    {&EntregaRazao::CUF_EE, "CUF_EE"},
    {&EntregaRazao::UF_EE, "UF_EE"},
    {&EntregaRazao::ESTADO_EE, "ESTADO_EE"},
    {&EntregaRazao::CMUN_EE, "CMUN_EE"},
    {&EntregaRazao::CIDADE_EE, "CIDADE_EE"},
    {&EntregaRazao::cBAIRRO_EE, "cBAIRRO_EE"},
    {&EntregaRazao::BAIRRO_EE, "BAIRRO_EE"},
    {&EntregaRazao::cREGIAO_EE, "cREGIAO_EE"},
    {&EntregaRazao::REGIAO_EE, "REGIAO_EE"},
    {&EntregaRazao::CLG_EE, "CLG_EE"},
    {&EntregaRazao::NUMERO_EE, "NUMERO_EE"},
    {&EntregaRazao::NOME_CCE_EE, "NOME_CCE_EE"},
    {&EntregaRazao::LOGRADOURO_EE, "LOGRADOURO_EE"},
    {&EntregaRazao::ENDERECO_EE, "ENDERECO_EE"},
    {&EntregaRazao::CCE_EE, "CCE_EE"},
    {&EntregaRazao::COMPLEMENTO_EE, "COMPLEMENTO_EE"},
    {&EntregaRazao::CNPJ_EE, "CNPJ_EE"},
    {&EntregaRazao::IE_EE, "IE_EE"},
};

// Each member of the table from its column of the record.
template <class T, std::size_t N>
void preencher(T& alvo, const fiscal::RegistroRazao& r, const std::pair<Texto T::*, const char*> (&colunas)[N])
{
    // T and N are deduced from the arguments, so a table only fits its own struct and its length
    // never has to be stated.
    for (const auto& [membro, coluna] : colunas) alvo.*membro = texto(r, coluna);
}

}  // namespace

std::optional<RazaoDetalhe> BUSCAR_RAZAO_DETALHE(const QString& IDtRS, const QString& CRS)
{
    const auto registro = fiscal::LER_RAZAO_FISCAL(IDtRS, CRS);
    if (!registro) return std::nullopt;
    const fiscal::RegistroRazao& r = *registro;
    RazaoDetalhe d;
    preencher(d, r, COLUNAS_RAZAO);
    // The flag comes from the number in the column, not from the text already copied to d.IDtRS. A
    // Null type leaves it false, so the area code is not shown.
    if (const Valor& tipo = r["IDtRS"]; !tipo.ehNulo())
        d.mostraCMZ =
            tipo.inteiro() != services::IDTRS_FILIAL.valor() && tipo.inteiro() != services::IDTRS_EMPRESA.valor();
    // Kept out of the table because it needs a fixed day/month/year format: 5 March 1980 becomes
    // "05/03/1980". DT_EM and DT_ATUA go through the table and keep the value's own text.
    if (!r["DT_NIVER"].ehNulo()) d.DT_NIVER = r["DT_NIVER"].data().toString(QStringLiteral("dd/MM/yyyy"));
    return d;
}

EntregaRazao BUSCAR_ENTREGA_RAZAO(const QString& CRS)
{
    const auto registro = fiscal::LER_ENTREGA_CLIENTE(CRS);
    // A default record stands in for a missing address, so the same walk runs and callers have no
    // absent case to handle.
    const fiscal::RegistroRazao r = registro ? *registro : fiscal::RegistroRazao();
    EntregaRazao e;
    preencher(e, r, COLUNAS_ENTREGA);
    // Relies on CCE_EE having been filled by the walk above. Null gives false, "1" gives false and
    // "3" gives true; the null test comes first because an empty optional must not be
    // dereferenced.
    e.complementoProprio = e.CCE_EE && Valor(*e.CCE_EE).inteiro() != 1;
    return e;
}

}  // namespace dialogs
