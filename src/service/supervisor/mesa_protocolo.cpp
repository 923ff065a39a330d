/*
 * Prints the one-page hand-over protocol of an external-repair record, with the name of its type
 * looked up in the database. The type's name, the clock and the session's user are gathered first;
 * then the page goes to the shared printer from top to bottom: title and record, unit, issuer, and
 * the blocks people fill in by hand. Each call prints after the one before it and under the font
 * last set, so the order of the calls is the layout.
 */
#include "mesa_protocolo.h"

#include "service/comum/valores_gravacao.h"

#include "core/conexao.h"
#include "core/sessao.h"
#include "platform/globais.h"
#include "platform/impressao.h"
#include "platform/regras.h"
#include "platform/sistema.h"
#include "services/interno.h"
#include "services/relatorio.h"

using plataforma::impressao::Fim;
using plataforma::impressao::Item;
using plataforma::impressao::Printer;
using plataforma::impressao::Tab;

namespace service {

// Looks the type up by its code and falls back to an empty text, so the protocol can still print
// with the code alone.
QString NOME_TIPO_CTRLEPF(const QString& IDtCTRLEPF)
{
    // Lives until the function returns: the answer's text is built before conexao is destroyed, so
    // rs is read while the connection is still there.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_SQL = QStringLiteral("SELECT TIPO_CTRLEPF FROM os_ctrlepf_idtipo WHERE IDtCTRLEPF = ? LIMIT 1");
    const auto rs = G_CONEXAO.consultar(G_SQL, {gravacao::codigo(IDtCTRLEPF)});
    return rs.eof() ? QString() : rs["TIPO_CTRLEPF"].texto();
}

void DOCIMPR_PROTOCOLO_CTRLEPF(const ProtocoloCtrlepf& p)
{
    // One reading of the clock serves both the date and the time of the issuer line, so the two
    // can't fall on different sides of midnight.
    const plataforma::regras::Momento momento = plataforma::regras::momento();
    const QString tipo = NOME_TIPO_CTRLEPF(p.IDtCTRLEPF);
    const QString emissor = core::SESSAO().USUARIO + QStringLiteral(" - ") + momento.dataTexto() + QStringLiteral(" ") +
                            momento.horaTexto();
    auto& impressora = Printer();
    impressora.setOrientation(1);
    impressora.setFontName(QStringLiteral("Arial"));
    impressora.setFontSize(10);
    services::IMPRIMIR_CABECALHO_DATA_ESTREITO(p.EMPRESA);
    impressora.Print();
    // The sizes step down the page: 18 for the record's number, 14 for its type, 10 for the body,
    // 8 for the footer. A line moved across one of these calls changes size with it.
    impressora.setFontSize(18);
    impressora.setFontBold(true);
    impressora.Print({services::ESTRELAS_NA_PAGINA()});
    services::IMPRIMIR_LINHA_NA_PAGINA(
        1, QStringLiteral("                         PROTOCOLO CTRLEPF -  >>>>>>  ") + p.NR_CTRLEPF);
    impressora.Print({services::ESTRELAS_NA_PAGINA()});
    impressora.setFontSize(14);
    // Type "3" with the name "X" ends the line in "3-X"; a type without a name leaves "3-".
    services::IMPRIMIR_LINHA_NA_PAGINA(
        1, QStringLiteral("Tipo de CTRLEPF >>.:") + p.IDtCTRLEPF + QStringLiteral("-") + tipo);
    impressora.setFontName(QStringLiteral("Arial"));
    impressora.setFontSize(10);
    impressora.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    // the unit
    services::IMPRIMIR_LINHA_NA_PAGINA(
        6, QStringLiteral("OS >> ") + p.NR_OS + QStringLiteral("  CLIENTE .: ") + p.CLIENTE, Fim::Zona);
    services::IMPRIMIR_LINHA_NA_PAGINA(
        6, QStringLiteral("Produto .: ") + p.CODIGO + QStringLiteral(" - ") + p.NOME_PRODUTO, Fim::Zona);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, QStringLiteral("PN CLIENTE .:") + p.PN_CLIENTE, Fim::Zona);
    services::IMPRIMIR_LINHA_NA_PAGINA(6,
                                       QStringLiteral("CTRLI ->.: ") + p.CTRL_INTERNO +
                                           QStringLiteral("  SERIE PECA .: ") + p.SERIE +
                                           QStringLiteral("    SERIAL CLIENTE  .: ") + p.SERIAL_CLIENTE,
                                       Fim::Zona);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, QStringLiteral("CCSP ->.:") + p.CCSP + QStringLiteral("- ") + p.NOME_CCSP,
                                       Fim::Zona);
    services::IMPRIMIR_LINHA_NA_PAGINA(6, QStringLiteral("Sit Item ->.: ") + p.SIT_ITEM, Fim::Zona);
    impressora.Print();
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    impressora.Print(services::CELULAS_NA_PAGINA({Tab(1), "   EMITIDO POR .: ", emissor}));
    services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-"));
    impressora.Print();

    // The three helpers capture by reference and print at once on the same impressora, so each
    // takes the font and position in force when it is called, not when it is defined.
    auto cabecalho = [&](const char* texto) {
        impressora.Print({Tab(1), texto}, Fim::Zona);
        impressora.Print();
        impressora.Print();
    };
    auto regua = [&] { services::IMPRIMIR_LINHA_SEPARADORA(QStringLiteral("-")); };
    auto vazias = [&](int n) {
        for (int i = 0; i < n; ++i) impressora.Print();
    };
    cabecalho(" >>>><<<<- PROTOCOLO -ENTREGA MATERIAL CTRLE PRODUÇÃO >>>><<<< ");
    impressora.Print(
        {"CTRL DE PRODUÇÃO RECEBIDO POR .:_____________________________ Data ____/____/____ Hora .:___:___"});
    // The comma operator runs its operands left to right, so the page gets an empty line, the
    // rule, then another empty line. As arguments of one call they would have no such guaranteed
    // order.
    vazias(1), regua(), vazias(1);
    cabecalho(" >>>><<<<- PROCESSO ENVIO -ESCOLHA DO FORNECEDOR >>>><<<< ");
    impressora.Print({Tab(6),
                      "ENVIO Nr ->.: -------------------  FORNECEDOR "
                      "---------------------------------------------------------------------------------------"},
                     Fim::Zona);
    vazias(2), regua(), vazias(1);
    cabecalho(" >>>><<<<- PROCESSO DE SAIDA DE PRODUTOS-CTRLP-EMBALAGEM-EXPEDIÇÃO >>>><<<< ");
    impressora.Print({Tab(6),
                      "RMT Nr ->.: -------------------  RMX  ------------------     NR FISCAL   "
                      "-------------------  Data ____/____/____ "},
                     Fim::Zona);
    vazias(2);
    impressora.Print({Tab(6), "NOTA FISCAL REMESSA Nr ->.: -------------------    Data ____/____/____ "}, Fim::Zona);
    vazias(2), regua(), vazias(1);
    cabecalho(" >>>><<<<- POSIÇÃO DO FORNECEDOR >>>><<<< ");
    impressora.Print({"POSIÇÃO DE REPARO .: (  ) OK  (  )SEM CONSERTO  (  )SEM DEFEITO "}, Fim::Zona);
    vazias(2);
    impressora.Print(
        {"INFORMADO POR .:______________________________________________ Data ____/____/____ Hora .:___:___"});
    vazias(2);
    impressora.Print({Tab(1),
                      "OBSERVAÇOES ->.: "
                      "------------------------------------------------------------------------------------------------"
                      "------------------"},
                     Fim::Zona);
    vazias(2), regua(), vazias(1);
    cabecalho(" >>>><<<<- RETORNO DO MATERIAL >>>><<<< ");
    impressora.Print({"RETORNO- NF RETORNO .:_________________ Data ____/____/____ "});
    vazias(2), regua(), vazias(1);
    cabecalho(" >>>><<<<- ENTRADA DO MATERIAL -CTRLEPF >>>><<<< ");
    impressora.Print({"RMR- .:_________________ Data ____/____/____ "});
    vazias(2), regua(), vazias(1);
    cabecalho(" >>>><<<<- TESTE DO MATERIAL >>>><<<< ");
    impressora.Print({"POSIÇÃO DO TESTES .: (  ) OK  (  ) COM DEFEITO -ENVIA EM GARANTIA "});
    // The rule comes before the empty lines here, so this block closes tighter than the ones above
    // it.
    regua(), vazias(2);
    cabecalho(" >>>><<<<- LANÇAMENTO DA DESPESA >>>><<<< ");
    impressora.Print({"NF COBRANÇA .:_________________ Data ____/____/____ "});
    vazias(1);
    impressora.setFontName(QStringLiteral("Arial"));
    impressora.setFontSize(8);
    services::IMPRIMIR_RODAPE_REIMPRESSAO(QStringLiteral("PRC_CTRLEPF"), QStringLiteral("1.01"),
                                          QStringLiteral("NORMAL"), 1);
    // Ends the job once the footer is on the page; a print call placed after this would no longer
    // belong to this protocol.
    impressora.EndDoc();
}

}  // namespace service
