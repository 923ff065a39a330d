/*
 * Defines a document-detail screen mostly as data: descricao() fills a profile with the screen's
 * error codes, label map, pages, frames and buttons, and the constructor hands it to the
 * TelaDocumentoNumero base. The constructor then builds the controls, lets the base finish them
 * and connects the two buttons this class handles itself. The product report runs from
 * BTRPROD_Click through imprimirCopias to RELATORIO_RELPROD, which prints GRIDRELDADOS. The names
 * in the profile are plain text and must match those given to the controls in criarControles.
 */
#include "FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "codigos.h"
#include "sem_acao.h"
#include "impressao_nfe.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace fiscal_detail {

namespace {

// Runs while the base is being constructed, before any control exists, which is why it refers to
// controls by name and to pages by number.
PerfilDocumento descricao()
{
    PerfilDocumento p;
    p.cfs = CFS_CTE_TERCEIRO;
    p.nome = "DETALHE CTe TERCEIRO";
    // Designated initializers must keep the order in which the members are declared, so a new
    // entry goes in its declared place and not at the end.
    p.codigos = {
        .Form_Load = {"T-0471-00000", "Form_Load"},
        .IDENTIFICAR_FORMULARIO = {"T-0471-00001", "IDENTIFICAR_FORMULARIO"},
        .INICIAR_TELA = {"T-0471-00002", "INICIAR_TELA"},
        .LIMPAR_CAMPOS = {"T-0471-00003", "LIMPAR_CAMPOS"},
        .CARREGAR_COMBO = {"T-0471-00004", "CARREGAR_COMBO"},
        .MOSTRAR_BOTOES = {"T-0471-00005", "MOSTRAR_BOTOES"},
        .MOSTRAR_OBJETOS = {"T-0471-00006", "MOSTRAR_OBJETOS"},
        .CONSISTE = {"T-0471-00007", "CONSISTE"},
        .TXTNUMERO_KeyPress = {"T-0471-00014", "TXTNUMERO_KeyPress"},
        .MOSTRAR_DADOS = {"T-0471-00011", "MOSTRAR_DADOS"},
        .MOSTRAR_RAZAO = {"T-0471-00016", "MOSTRAR_RAZAO"},
        .AJUSTAR_GRIDPEDIDO = {"T-0471-00017", "AJUSTAR_GRIDPEDIDO"},
        .CARREGAR_GRIDPEDIDO = {"T-0471-00018", "CARREGAR_GRIDPEDIDO"},
        .AJUSTAR_GRIDRELDADOS_COMERCIO = {"T-0471-00019", "AJUSTAR_GRIDRELDADOS_COMERCIO"},
        .CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO = {"T-0471-00020", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
        .CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO = {"T-0471-00021", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        .AJUSTAR_GRIDRELDADOS_SERVICO = {"T-0471-00022", "AJUSTAR_GRIDRELDADOS_SERVICO"},
        .AJUSTAR_GRIDFISCAL_ERM = {"T-0471-00013", "AJUSTAR_GRIDFISCAL_ERM"},
        .GRIDPEDIDO_Click = {},  // the item grid only shows
        .BTANULARSEL_Click = {},
        .BTDETALHAR_Click = {},
        .BtCancelar_Click = {"T-0471-00101", "BtCancelar_Click"},
        .BtSair_Click = {"T-0471-00102", "BtSair_Click"},
    };
    // Each pair sends a value to this screen's own label instead of the usual one: the series goes
    // to LBLSERIE_NF, the name criarControles passes to criarDadosNfe.
    p.mapa = mapaDocumentoNumero({{"LBLSERIE", "LBLSERIE_NF"},
                                  {"LBLTPRS_EMITENTE", "LBLTIPO_RS_Emit"},
                                  {"LBLcUFE", "LBLcUF_Emit"},
                                  {"LBLUFE", "LBLUF_Orig"},
                                  {"LBLCMFG", "LBLcMunFG"}});
    p.limpar = {"LBLCRS", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLPRNF", "LBLDESTINATARIO"};
    // Page 8, "CTe", is not in this list, and page 0 is not among the pages shown with a document
    // below.
    p.abasOcultas = {0, 1, 2, 3, 4, 5, 6, 7};
    p.quadrosOcultos = {"FRAPRODUTOSEL", "FRAFISCAL",      "FRATRANSPORTADORA", "FRACOLETA",
                        "FRADADOSAD",    "FRAPRENOTA_RMX", "FRAPRENOTA_RMR"};
    p.abasDocumento = {1, 2, 3, 4, 5, 6, 7};
    p.quadrosDocumento = {"FRAFISCAL", "FRADADOSAD"};
    p.quadroSaida = "FRAPRENOTA_RMX";
    p.quadroEntrada = "FRAPRENOTA_RMR";
    // These numbers match the inner strip TABPRENOTA, where "RMX" is page 1 and "RMR" page 2, not
    // the pages of TABGERAL.
    p.abaSaida = 1;
    p.abaEntrada = 2;
    p.statusNoDocumento = true;
    p.processoDocumento = PSE_DOCUMENTO;
    p.botoesDocumento = {"BTDANFE", "BTXML", "BTPDF", "BTRPROD"};
    p.modelo = MODELO_CTE;
    p.pedido = "INFORME O CTe E TECLE ENTER";
    return p;
}

}  // namespace

FISCAL_SUBFRMCTe_TERCERO_DETALHE::FISCAL_SUBFRMCTe_TERCERO_DETALHE()
    : TelaDocumentoNumero(QStringLiteral("FISCAL_SUBFRMCTe_TERCERO_DETALHE"), descricao())
{
    // Must come first: GRIDRELNOTA, BTAJUDA and BTRPROD are null until it has run, and the lines
    // below pass or dereference them.
    criarControles();
    concluirControles(GRIDRELNOTA, {QStringLiteral("CMBTIPO_NFCPLO")});
    BTAJUDA->Click = [this] { BTAJUDA_Click(); };
    BTRPROD->Click = [this] { BTRPROD_Click(); };
}

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::IDENTIFICAR_OUTROFORMULARIO()
{
    // The base's version is called by its qualified name; without it the virtual call would come
    // back here and recurse without end.
    trap("T680047", "IDENTIFICAR_OUTROFORMULARIO", [this] { TelaDocumentoNumero::IDENTIFICAR_OUTROFORMULARIO(); });
}

// The help button opens the help dialog, as on the other fiscal details.
void FISCAL_SUBFRMCTe_TERCERO_DETALHE::BTAJUDA_Click()
{
    trap("T-0471-00100", "BTAJUDA_Click", [] { abrirAjuda(); });
}

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::BTRPROD_Click()
{
    // The report is handed over as a callback, so imprimirCopias decides when it runs.
    // RELATORIO_RELPROD has a trap of its own, with its own code.
    trap("T-0471-00023", "BTRPROD_Click", [this] { imprimirCopias([this] { RELATORIO_RELPROD(); }); });
}

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::RELATORIO_RELPROD()
{
    trap("T-0471-00024", "RELATORIO_RELPROD", [this] { imprimirRelatorioProdutos(*GRIDRELDADOS); });
}

}  // namespace fiscal_detail
