#include "impressos_derec.h"

#include <map>

namespace receiving {

using services::ColunaQuadro;
using services::LeiauteQuadro;
using services::LeitorTela;
using services::LinhaTituloQuadro;
using services::MembroQuadro;
namespace lt = services::linhas_titulo;

namespace {

// The pending list's grid headings the printouts read.
constexpr const char* OS = "OS";
constexpr const char* DESCRICAO = "DESCRICAO PRODUTO";
constexpr const char* PN = "PN CLIENTE";
constexpr const char* SERIE = "SERIE";
constexpr const char* CTRLI = "CTRLI";
constexpr const char* PRNFE = "PRNFE";
constexpr const char* RMR = "RMR";
constexpr const char* NOTA_ENTRADA = "NOTA ENTRADA";
constexpr const char* RAZAO = "RAZÃO SOCIAL";
constexpr const char* CCSP = "CCSP";
constexpr const char* DM = "DM";
constexpr const char* SIT_ITEM = "SITUAÇÃO DO ITEM";
constexpr const char* OCC = "ORDEM COMPRA";
constexpr const char* SETOR = "SETOR";
constexpr const char* SPS = "SServ";
constexpr const char* DIAS = "DIAS";
constexpr const char* RMX = "RMX|RMX/RME";
constexpr const char* NR_FISCAL = "NR FISCAL";
constexpr const char* NF_SAIDA = "NF.SAIDA";
constexpr const char* DT_ERM = "DT_ERM";
constexpr const char* DT_EM = "DT EM";
constexpr const char* SLA = "SLA";
constexpr const char* EQUIPAMENTO = "EQUIPAMENTO";

ColunaQuadro C(const char* titulo, int tab, const char* grade, int corte = 0)
{
    return {titulo, tab, grade, corte};
}
ColunaQuadro ITEM()
{
    return {"Item", 0, nullptr};
}
ColunaQuadro NR_OS(int tab)
{
    return {"OS", tab, OS, 0, true};
}
// The cell at another column than its heading.
ColunaQuadro celulaEm(ColunaQuadro c, int tab)
{
    c.tabCelula = tab;
    return c;
}
// The heading at another column after a page break.
ColunaQuadro continuaEm(ColunaQuadro c, int tab)
{
    c.tabContinuacao = tab;
    return c;
}

MembroQuadro membro(const char* nome, const char* erro, const char* guardado, const char* documento,
                    std::vector<LinhaTituloQuadro> titulos, std::vector<ColunaQuadro> colunas)
{
    MembroQuadro m;
    m.nome = QString::fromLatin1(nome);
    m.erro = QString::fromLatin1(erro);
    m.nomeGuardado = QString::fromLatin1(guardado);
    m.documento = QString::fromLatin1(documento);
    m.linhasTitulo = std::move(titulos);
    m.colunas = std::move(colunas);
    return m;
}

// ----- the general list and the repair and outbound lists

std::vector<ColunaQuadro> colunasGeral(const ColunaQuadro& terceira)
{
    return {ITEM(),
            NR_OS(6),
            terceira,
            C("PN CLIENTE", 66, PN, 25),
            C("DM", 81, DM),
            C("RMR", 86, RMR),
            C("CTRLI", 94, CTRLI),
            C("NR SERIE", 104, SERIE, 10),
            celulaEm(C("NFE", 119, NOTA_ENTRADA, 9), 123),
            celulaEm(C("CCSP", 133, CCSP), 135),
            C("SETOR", 140, SETOR, 7),
            C("RMX", 152, RMX),
            celulaEm(C("NFS", 170, NF_SAIDA), 166),
            C("Sit Item", 190, SIT_ITEM, 10),
            continuaEm(celulaEm(C("SPS", 200, SPS), 204), 204),
            continuaEm(celulaEm(C("DIAS", 208, DIAS), 210), 210)};
}

MembroQuadro geral()
{
    MembroQuadro m = membro("RELATORIO_PDCIAFISCALGERAL", "D-0147-00086", "RELATORIO_PDCIAFISCALGERAL",
                            "PDCIAFISCALRS", {{lt::RAZAO_ESCOLHIDA}, {lt::PRODUTO_ESCOLHIDO}}, {});
    m.a4 = true;
    m.linhaSps = true;
    m.limite = 55;
    // a summed list has no order numbers: its groups print by their quantity
    m.pular = "OS|QTDE";
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        const bool produto = tela(QStringLiteral("CHAVE_RELATORIO")) == QLatin1String("+PRODUTO");
        return LeiauteQuadro{QStringLiteral("PDCIAFISCALRS"),
                             colunasGeral(produto ? C("Razão Social", 15, RAZAO, 40)
                                                  : C("Nome do Produto", 15, DESCRICAO, 40))};
    };
    return m;
}

MembroQuadro geralRsProd()
{
    MembroQuadro m = membro("RELATORIO_PDCIAFISCALGERAL_RSPROD", "D-0147-00095", "RELATORIO_PDCIAFISCALGERAL_RSPROD",
                            "0052-RDPDFGERALRSPR", {{lt::RAZAO}, {lt::PRODUTO}},
                            {ITEM(), NR_OS(6), C("PN CLIENTE", 15, PN, 25), C("DM", 46, DM), C("PRNFE", 51, PRNFE),
                             C("RMR", 61, RMR), C("CTRLI", 71, CTRLI), C("NR SERIE", 80, SERIE, 10),
                             C("NFE", 105, NOTA_ENTRADA, 9), C("CCSP", 120, CCSP), C("SETOR", 127, SETOR, 7),
                             C("RMX", 152, RMX), celulaEm(C("NFS", 170, NF_SAIDA), 166),
                             C("Sit Item", 190, SIT_ITEM, 10), celulaEm(C("SPS", 200, SPS), 204),
                             celulaEm(C("DIAS", 208, DIAS), 210)});
    m.a4 = true;
    m.limite = 55;
    return m;
}

MembroQuadro reparo()
{
    return membro("RELATORIO_PDCIAREPARO", "D-0147-00083", "RELATORIO_PDCIAREPARO", "0057-RDPDREPARO", {},
                  {ITEM(), NR_OS(9), C("Nome do Produto", 18, DESCRICAO, 28), C("PN CLIENTE", 58, PN, 20),
                   C("CLIENTE", 79, RAZAO, 35), C("DM", 125, DM), C("RMR", 131, RMR), C("CTRLI", 141, CTRLI),
                   C("NR SERIE", 151, SERIE, 159), C("CCSP", 171, CCSP), C("SETOR", 177, SETOR, 7),
                   C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 209, DIAS)});
}

MembroQuadro fiscalSaida()
{
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFISCALSAIDA", "D-0147-00085", "RELATORIO_PDCIAFISCALSAIDA", "PDCIAFISCALRS", {{lt::RAZAO}},
        {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 40), C("PN CLIENTE", 73, PN, 25), C("DM", 94, DM),
         C("RMR", 100, RMR), C("CTRLI", 110, CTRLI), C("NR SERIE", 120, SERIE, 10), C("NFE", 133, NOTA_ENTRADA, 9),
         celulaEm(C("CCSP", 146, CCSP), 148), C("SETOR", 153, SETOR, 7), C("OCC", 163, OCC), C("RME/RMX", 173, RMX),
         C("Sit Item", 185, SIT_ITEM, 10), celulaEm(C("SPS", 200, SPS), 204), celulaEm(C("DIAS", 208, DIAS), 210)});
    m.a4 = true;
    m.limite = 55;
    m.tituloFixo = QString(25, QLatin1Char(' ')) + QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL") +
                   QString(21, QLatin1Char(' '));
    m.filtro = false;
    m.selecao = MembroQuadro::Selecao::Contagem;
    return m;
}

// ----- the inbound lists by one key and by combined keys

MembroQuadro fiscalRs()
{
    MembroQuadro m = membro("RELATORIO_PDCIAFISCAL_RS", "D-0147-00084", "RELATORIO_PDCIAFISCAL_RS", "0050-RDPDFISCAL",
                            {{lt::RAZAO}}, {});
    m.leiaute = [](const LeitorTela& tela) -> std::optional<LeiauteQuadro> {
        const bool equipamento = tela(QStringLiteral("CMBRELATORIO")) == QLatin1String("EQUIPAMENTO");
        return LeiauteQuadro{
            QStringLiteral("0050-RDPDFISCAL"),
            {ITEM(), NR_OS(7), C("Nome do Produto", 15, DESCRICAO, 35), C("PN CLIENTE", 63, PN, 25), C("DM", 84, DM),
             C("RMR", 90, RMR), C("CTRLI", 100, CTRLI), C("NR SERIE", 110, SERIE, 10), C("NFE", 123, NOTA_ENTRADA, 9),
             celulaEm(C("CCSP", 136, CCSP), 138), C("SETOR", 143, SETOR, 7),
             equipamento ? C("EQUIPAMENTO", 153, EQUIPAMENTO) : C("OCC", 153, OCC), C("RME/RMX", 170, RMX),
             C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 209, DIAS)}};
    };
    return m;
}

MembroQuadro fiscalNf()
{
    return membro("RELATORIO_PDCIAFISCAL_NF", "D-0147-00097", "RELATORIO_PDCIAFISCAL_NF", "0054-RDPDFISCALNF",
                  {{lt::NOTA}},
                  {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 28), C("PN CLIENTE", 55, PN, 14),
                   C("CLIENTE", 70, RAZAO, 38), C("DM", 118, DM), C("RMR", 122, RMR), C("CTRLI", 132, CTRLI),
                   C("NR SERIE", 142, SERIE, 10), C("CCSP", 157, CCSP), C("SETOR", 164, SETOR, 7),
                   C("RME/RMX", 173, RMX), C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS),
                   C("DIAS", 209, DIAS)});
}

MembroQuadro fiscalProd()
{
    return membro("RELATORIO_PDCIAFISCAL_PROD", "D-0147-00098", "RELATORIO_PDCIAFISCAL_PROD", "0056-RDPDFISCALPROD",
                  {{lt::PRODUTO}, {lt::PN_CLIENTE}},
                  {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 24, PRNFE), C("RMR", 34, RMR), C("CTRLI", 44, CTRLI),
                   C("NR SERIE", 54, SERIE, 10), C("NOTA DE ENTRADA", 80, NOTA_ENTRADA), C("CCSP", 104, CCSP),
                   C("SETOR", 114, SETOR, 7), C("CLIENTE", 124, RAZAO, 35), C("RME/RMX", 170, RMX),
                   C("Sit Item", 187, SIT_ITEM, 10), C("SPS", 203, SPS), C("DIAS", 208, DIAS)});
}

MembroQuadro fiscalRsNfProd()
{
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFISCAL_RSNFPROD", "D-0147-00094", "RELATORIO_PDCIAFISCAL_RSNFPROD", "0053-RDPDFISCALRSNFPR",
        {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}},
        {ITEM(), NR_OS(6), C("DM", 18, DM), C("PRNFE", 22, PRNFE), C("RMR", 32, RMR), C("DT EM", 42, DT_EM),
         C("CTRLI", 60, CTRLI), C("NR SERIE", 70, SERIE, 10), C("NOTA DE ENTRADA", 103, NOTA_ENTRADA),
         C("CCSP", 128, CCSP), C("SETOR", 136, SETOR, 7), C("OCC", 145, OCC), C("RME/RMX", 170, RMX),
         C("Sit Item", 186, SIT_ITEM, 10), C("SPS", 202, SPS), C("DIAS", 208, DIAS)});
    m.negritoNoCabecalho = true;
    return m;
}

MembroQuadro fiscalRsNf()
{
    MembroQuadro m = membro(
        "RELATORIO_PDCIAFISCAL_RSNF", "D-0147-00099", "RELATORIO_PDCIAFISCAL_RSNF", "0051-RDPDFISCALRSNF",
        {{lt::RAZAO}, {lt::NOTA}},
        {ITEM(), NR_OS(6), C("Nome do Produto", 15, DESCRICAO, 30), C("PN CLIENTE", 55, PN, 25), C("DM", 76, DM),
         C("PRNFE", 80, PRNFE), C("RMR", 90, RMR), C("CTRLI", 100, CTRLI), C("NR SERIE", 110, SERIE, 10),
         C("NFE", 123, NOTA_ENTRADA, 9), celulaEm(C("CCSP", 136, CCSP), 138), C("SETOR", 143, SETOR, 7),
         C("OCC", 153, OCC), C("RME/RMX", 170, RMX), C("Sit Item", 186, SIT_ITEM, 10), C("SPS", 203, SPS),
         C("DIAS", 208, DIAS)});
    m.negritoNoCabecalho = true;
    return m;
}

std::vector<ColunaQuadro> colunasProdutoNota()
{
    return {ITEM(),
            NR_OS(6),
            C("DM", 18, DM),
            C("PRNFE", 22, PRNFE),
            C("RMR", 32, RMR),
            C("CTRLI", 52, CTRLI),
            C("NR SERIE", 62, SERIE, 10),
            C("NOTA DE ENTRADA", 90, NOTA_ENTRADA),
            C("CCSP", 120, CCSP),
            C("SETOR", 130, SETOR, 7),
            C("OCC", 140, OCC),
            C("RME/RMX", 170, RMX),
            C("Sit Item", 188, SIT_ITEM, 10),
            C("SPS", 203, SPS),
            C("DIAS", 208, DIAS)};
}

MembroQuadro fiscalRsProd()
{
    return membro("RELATORIO_PDCIAFISCAL_RSPROD", "D-0147-00100", "RELATORIO_PDCIAFISCAL_RSPROD",
                  "0052-RDPDFISCALRSPROD", {{lt::RAZAO}, {lt::PRODUTO}, {lt::PN_CLIENTE}}, colunasProdutoNota());
}

MembroQuadro fiscalNfProd()
{
    return membro("RELATORIO_PDCIAFISCAL_NFPROD", "D-0147-00101", "RELATORIO_PDCIAFISCAL_NFPROD",
                  "0055-RDPDFISCALNFPRD", {{lt::PRODUTO}, {lt::PN_CLIENTE}, {lt::NOTA}}, colunasProdutoNota());
}

const std::map<QString, MembroQuadro>& membros()
{
    static const std::map<QString, MembroQuadro> todos = [] {
        std::map<QString, MembroQuadro> t;
        for (MembroQuadro m : {geral(), geralRsProd(), reparo(), fiscalSaida(), fiscalRs(), fiscalNf(), fiscalProd(),
                               fiscalRsNfProd(), fiscalRsNf(), fiscalRsProd(), fiscalNfProd()})
            t.emplace(m.nome, std::move(m));
        return t;
    }();
    return todos;
}

}  // namespace

const MembroQuadro* IMPRESSO_DEREC(const QString& nome)
{
    const auto& t = membros();
    const auto i = t.find(nome);
    return i == t.end() ? nullptr : &i->second;
}

}  // namespace receiving
