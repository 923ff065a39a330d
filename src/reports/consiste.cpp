// The report centre's request check and the cost parameters of the average repair cost report.

#include "consiste.h"
#include "codigos.h"

#include "reports/textos.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <initializer_list>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

const char* const MSG_HTEC =
    "O PARAMETRO HORA TECNICA DO PRODUTO , NÃO ESTA CADASTRADO NA TABELA DE CADASTRO DE PRODUTOS "
    "OS_PRODUTO- PARA REALIZAR A EMISSÃO DESTE RELATORIO ,POR FAVOR ATUALIZE  O CADASTRO DESTE "
    "PRODUTO ,INFORMANDO A SUA HORA TECNICA, ATRAVES DO RELATORIO Z01-RELATORIO DE HORA TECNICA- "
    "VOCE PODE OBTER INFORMAÇOES SOBRE HORA MEDIA DO PRODUTO";
// CONSISTE_CUSTO rewrites the CONFMRDE_ prefix in this text when the value is zero. If the
// spelling changes here, that replace finds nothing and both cases show the same message.
const char* const MSG_VLHORA =
    "O PARAMETRO VALOR DE HORA TECNICA , NÃO ESTA CADASTRADO NA TABELA DE CONFMRDE_REVKORVANTE "
    "-TABELA DE CONFIGURAÇÃO DE SERVIÇO, PARA REALIZAR A EMISSÃO DESTE RELATORIO ,POR FAVOR ATUALIZE "
    " A CONFIGURACAO DO SERVIÇO ,ITEM VALOR DE HORA TECNICA ,INFORMANDO A SUA HORA TECNICA, POR "
    "FAVOR VERIFIQUE -CADASTRO DE SERVIÇO ";
// The reverse of the text above: it holds CONFMRD_, which CONSISTE_CUSTO lengthens to CONFMRDE_
// for a zero value.
const char* const MSG_LCSERV =
    "O PARAMETRO LUCRO DE SERVIÇO , NÃO ESTA CADASTRADO NA TABELA DE CONFMRD_REVKORVANTE -TABELA DE "
    "CONFIGURAÇÃO DE SERVIÇO, PARA REALIZAR A EMISSÃO DESTE RELATORIO ,POR FAVOR ATUALIZE  A "
    "CONFIGURACAO DO SERVIÇO ,ITEM LC_SERV ,INFORMANDO O LUCRO DE SERVIÇO PADRAO, POR FAVOR "
    "VERIFIQUE -CADASTRO DE SERVIÇO ";
const char* const MSG_ICEF =
    "O PARAMETRO INDICE DE CUSTO EMPRESA FISCAL DE SERVIÇO , NÃO ESTA CADASTRADO NA TABELA DE "
    "CONFMRD_FISCAL -TABELA DE CONFIGURAÇÃO FISCAL, PARA REALIZAR A EMISSÃO DESTE RELATORIO ,POR "
    "FAVOR ATUALIZE  A CONFIGURACAO FISCAL ,ITEM ICEF ,INFORMANDO O CUSTO FISCAL DO SERVIÇO POR "
    "FAVOR VERIFIQUE -CADASTRO FISCAL ";

// Decodes from UTF-8 because the messages carry accented letters; read as Latin-1 they would come
// out garbled.
RecusaRelatorio mensagem(const char* texto, FocoRecusa foco = FocoRecusa::Nenhum)
{
    return {FormaRecusa::Mensagem, QString::fromUtf8(texto), foco};
}

// A masked box that nobody filled shows its underscores instead of an empty string, so "not
// filled" is tested against these texts. The day mask and the month mask differ and do not stand
// in for each other.
const QString DATA_VAZIA = QStringLiteral("__/__/____");
const QString MES_ANO_VAZIO = QStringLiteral("__/____");

// A configuration value: Null, zero (or a text that is no number), or a number above it.
enum class Parametro { Nulo, Zero, Valido };
// Null is kept apart from zero because some messages differ between the two. A text such as "abc"
// gives no number and counts as Zero, as "0" does; a non-zero number is Valido.
Parametro parametro(const Valor& v)
{
    if (v.ehNulo()) return Parametro::Nulo;
    const auto n = regras::numero(v.texto());
    return n && !n->zero() ? Parametro::Valido : Parametro::Zero;
}

}  // namespace

// Each process block ends in its own return, so a request is judged by one block and does not fall
// through to a later one. Within a block the order of the tests decides which message the user
// sees when several fields are empty. A process that matches no block passes.
std::optional<RecusaRelatorio> CONSISTE_RELATORIO(const PedidoRelatorio& p)
{
    const bool semData = p.tipoData.isEmpty();
    if (plataforma::Processo::lido(p.PSE) == PSE_RELATORIOS_PRODUCAO) {
        if (eh(p.OPCAO, "A01-PRODUÇÃO MENSAL/PERIODO")) {
            if (semData) return mensagem("POR FAVOR DEFINA UM PERIODO DE PESQUISA");
            if (eh(p.tipoData, "MES/ANO") && p.data == MES_ANO_VAZIO)
                return mensagem("POR FAVOR DEFINA O MES E ANO QUE DESEJA PESQUISAR");
            // A period is read from its own two boxes, not from p.data. The start is tested first,
            // so with both untouched the user is asked for the start date.
            if (eh(p.tipoData, "PERIODO")) {
                if (p.dataInicio == DATA_VAZIA)
                    return mensagem("POR FAVOR DEFINA A DATA DE INICIO QUE  DESEJA PESQUISAR");
                if (p.dataFim == DATA_VAZIA) return mensagem("POR FAVOR DEFINA A DATA FINAL QUE DESEJA PESQUISAR");
            }
            return std::nullopt;
        }
        if (eh(p.OPCAO, "A02-PRODUÇÃO O QUE ENTROU NO MES")) {
            if (semData) return mensagem("POR FAVOR DEFINA UM PERIODO DE PESQUISA");
            // The single date box is compared with both masks, whatever date kind is chosen, and
            // either one untouched gives the same message.
            if (p.data == DATA_VAZIA || p.data == MES_ANO_VAZIO)
                return mensagem("POR FAVOR DEFINA O MES E ANO QUE DESEJA PESQUISAR");
            return std::nullopt;
        }
        if (eh(p.OPCAO, "A04-PRODUÇÃO PREVISAO DE SAIR") && p.CRS.isEmpty())
            return mensagem("POR FAVOR INFORME O CLIENTE QUE DESEJA SELECIONAR NA PESQUISA");
        return std::nullopt;
    }
    if (plataforma::Processo::lido(p.PSE) == PSE_CUSTO_REPARO) {
        // the part number is the chosen product's code
        if (eh(p.OPCAO, "B01-CUSTO MEDIO POR PARTNUMBER") && p.partnumber.isEmpty())
            return mensagem("POR FAVOR DEFINA O PARTNUMBER QUE DESEJA PESQUISAR", FocoRecusa::Partnumber);
        // Runs for each option of this process, not for B01 alone, and is the one check here that
        // queries the database. The B01 test stands before it so that an empty part number is
        // refused without a query. The focus stays at Nenhum.
        if (const auto custo = CONSISTE_CUSTO(p.partnumber)) return RecusaRelatorio{FormaRecusa::Mensagem, *custo};
        return std::nullopt;
    }
    if (plataforma::Processo::lido(p.PSE) == PSE_RELATORIOS_PENDENCIA) {
        if (p.CRS.isEmpty()) return mensagem("Por Favor Informe a Razão Social - Relatorio de Pendencia e Obrigatorio");
        // Only these two report codes also need a date kind. The text is just the field's name,
        // since the warning form supplies the rest.
        if (umDe(p.cREL, {"48", "83"}) && semData)
            return RecusaRelatorio{FormaRecusa::AvisoCampo, QStringLiteral("Periodo de Pesquisa")};
        return std::nullopt;
    }
    if (plataforma::Processo::lido(p.PSE) == PSE_CONSUMO_PECAS) {
        if (umDe(p.OPCAO, {"E01-CONSUMO GERAL PEÇAS", "E02-CONSUMO TOTAL PEÇAS"}) && p.pecaDigitada.isEmpty())
            return mensagem("POR FAVOR DEFINA A PEÇA QUE DESEJA PESQUISAR", FocoRecusa::Peca);
        if (umDe(p.OPCAO, {"E03-CONSUMO MEDIO PEÇAS POR PN_CLIENTE", "E04-CONSUMO GERAL PN CLIENTE/PEÇAS",
                           "E05-CONSUMO TOTAL PN CLIENTE/PEÇAS"}) &&
            p.partnumber.isEmpty())
            return mensagem("POR FAVOR DEFINA O PARTNUMBER QUE DESEJA PESQUISAR", FocoRecusa::Partnumber);
        if (eh(p.OPCAO, "E08-CONSUMO TECNICO/PEÇA MES/PERIODO")) {
            // the other search is the technician's list, its code the technician chosen
            if (p.tecnico.isEmpty())
                return mensagem("POR FAVOR SELECIONE A OPÇAO DO TECNICO EM OUTRAS PESQUISA", FocoRecusa::Tecnico);
            // The code "0" counts as no technician chosen. The list's own text is tested first, so
            // the user is told to open the technician list before being told to pick from it.
            if (p.codigoTecnico.isEmpty() || p.codigoTecnico == QLatin1String("0"))
                return mensagem("POR FAVOR SELECIONE O TECNICO EM OUTRAS PESQUISA", FocoRecusa::Tecnico);
        }
        return std::nullopt;
    }
    if (plataforma::Processo::lido(p.PSE) == PSE_GARANTIA_SERVICO) {
        // Either one is enough: a party without a period passes, and so does a period without a
        // party.
        if (p.CRS.isEmpty() && semData)
            return mensagem(
                "SELECIONE O PERIODO QUE DEJESA PESQUISAR ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA");
        return std::nullopt;
    }
    if (umDe(p.PSE, {"7253", "7255", "7257", "7258", "7259", "7260"})) return std::nullopt;
    if (plataforma::Procedimento::lido(p.PRC) == PRC_RELATORIO_TECNICO &&
        plataforma::Processo::lido(p.PSE) == PSE_PRODUCAO_TECNICO) {
        // Both the name and the code must be there, because a typed name alone identifies nobody.
        // Here, unlike E08 above, the code "0" is not tested.
        if (p.tecnico.isEmpty() || p.codigoTecnico.isEmpty())
            return RecusaRelatorio{FormaRecusa::AvisoLista, QString::fromUtf8("Nome do Técnico")};
        if (semData)
            return RecusaRelatorio{FormaRecusa::AvisoCampo, QStringLiteral("Periodo de Tempo que Deseja Pesquisar")};
    }
    return std::nullopt;
}

// Reads three tables in turn and stops at the first parameter that refuses, so later queries run
// only when the earlier values pass. Each statement is put in G_SQL first, which overwrites
// whatever the caller had there.
std::optional<QString> CONSISTE_CUSTO(const QString& partnumber)
{
    // Declared before the first read and kept until the function returns, so that it encloses the
    // queries made on G_CONEXAO below, early returns included.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("SELECT HTEC FROM OS_PRODUTO WHERE C_PROD = ? LIMIT 1");
    const Recordset produto = G_CONEXAO.consultar(G_SQL, {partnumber});
    // Only a Null refuses here; hours of zero pass, unlike the parameters below. A part number
    // without a row raises no refusal either.
    if (!produto.eof() && produto["HTEC"].ehNulo()) return QString::fromUtf8(MSG_HTEC);

    G_SQL = QStringLiteral("SELECT VLHORATECNICA, LC_SERV FROM CONFMRD_REVKORVANTE LIMIT 1");
    const Recordset servico = G_CONEXAO.consultar(G_SQL);
    if (!servico.eof()) {
        // the texts name the table twice over, each spelling where the family's program has it
        const QString hora = QString::fromUtf8(MSG_VLHORA), lucro = QString::fromUtf8(MSG_LCSERV);
        // The hour's value is judged before the profit, so when both are missing only the hour's
        // message is shown. Each case works on a copy, which leaves the base text as it was.
        switch (parametro(servico["VLHORATECNICA"])) {
            case Parametro::Nulo:
                return hora;
            case Parametro::Zero:
                return QString(hora).replace(QStringLiteral("CONFMRDE_"), QStringLiteral("CONFMRD_"));
            case Parametro::Valido:
                break;
        }
        switch (parametro(servico["LC_SERV"])) {
            case Parametro::Nulo:
                return lucro;
            case Parametro::Zero:
                return QString(lucro).replace(QStringLiteral("CONFMRD_"), QStringLiteral("CONFMRDE_"));
            case Parametro::Valido:
                break;
        }
    }

    G_SQL = QStringLiteral("SELECT ICEF_SERV FROM CONFMRD_FISCAL LIMIT 1");
    const Recordset fiscal = G_CONEXAO.consultar(G_SQL);
    // Null and zero share one message here, so the test is simply for anything but Valido.
    if (!fiscal.eof() && parametro(fiscal["ICEF_SERV"]) != Parametro::Valido) return QString::fromUtf8(MSG_ICEF);
    return std::nullopt;
}

}  // namespace reports
