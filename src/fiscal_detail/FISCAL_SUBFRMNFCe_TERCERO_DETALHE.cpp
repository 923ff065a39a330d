/*
 * Sets up the third-party NFC-e detail as a profile handed to TelaDetalheNfce, with no methods
 * beyond the constructor. Compared with the own-issue screen it names no outgoing frame and no
 * document buttons, and it adds the party options. Whatever the profile leaves out keeps the
 * default of PerfilDocumento, so an omission here is a setting too.
 */
#include "FISCAL_SUBFRMNFCe_TERCERO_DETALHE.h"
#include "codigos.h"

namespace fiscal_detail {

namespace {

// Has internal linkage through the unnamed namespace, so the function of the same name in the
// sibling screens does not clash with it.
PerfilDocumento descricao()
{
    PerfilDocumento p;
    p.cfs = CFS_NFCE_TERCEIRO;
    p.nome = "DETALHE NFCe TERCEIRO";
    // the check of the number typed and its key handler follow the NFC-e own-issue twin's numbers
    p.codigos = {
        .Form_Load = {"T-0466-00000", "Form_Load"},
        .IDENTIFICAR_FORMULARIO = {"T-0466-00001", "IDENTIFICAR_FORMULARIO"},
        .INICIAR_TELA = {"T-0466-00002", "INICIAR_TELA"},
        .LIMPAR_CAMPOS = {"T-0466-00003", "LIMPAR_CAMPOS"},
        .CARREGAR_COMBO = {"T-0466-00004", "CARREGAR_COMBO"},
        .MOSTRAR_BOTOES = {"T-0466-00005", "MOSTRAR_BOTOES"},
        .MOSTRAR_OBJETOS = {"T-0466-00006", "MOSTRAR_OBJETOS"},
        .CONSISTE = {"T-0466-00007", "CONSISTE"},
        .TXTNUMERO_KeyPress = {"T-0466-00014", "TXTNUMERO_KeyPress"},
        .MOSTRAR_DADOS = {"T-0466-00012", "MOSTRAR_DADOS"},
        .MOSTRAR_RAZAO = {"T-0466-00016", "MOSTRAR_RAZAO"},
        .AJUSTAR_GRIDPEDIDO = {"T-0466-00017", "AJUSTAR_GRIDPEDIDO"},
        .CARREGAR_GRIDPEDIDO = {"T-0466-00018", "CARREGAR_GRIDPEDIDO"},
        .AJUSTAR_GRIDRELDADOS_COMERCIO = {"T-0466-00019", "AJUSTAR_GRIDRELDADOS_COMERCIO"},
        .CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO = {"T-0466-00020", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
        .CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO = {"T-0466-00021", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        .AJUSTAR_GRIDRELDADOS_SERVICO = {"T-0466-00022", "AJUSTAR_GRIDRELDADOS_SERVICO"},
        .AJUSTAR_GRIDFISCAL_ERM = {},  // no collection grid on this screen
        .GRIDPEDIDO_Click = {"T-0466-00026", "GRIDPEDIDO_Click  "},
        .BTANULARSEL_Click = {"T-0466-00027", "BTANULARSEL_Click   "},
        .BTDETALHAR_Click = {"T-0466-000086", "BTDETALHAR_Click"},
        .BtCancelar_Click = {"T-0466-00009", "BtCancelar_Click"},
        .BtSair_Click = {"T-0466-00010", "BtSair_Click"},
    };
    // Called without pairs: this screen takes the common label names, where the own-issue one
    // redirects the pre-invoice kind.
    p.mapa = mapaDocumentoNumero();
    p.limpar = {"LBLCRS", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLPRNF", "LBLDESTINATARIO", "LBLSERIE"};
    // Page 6 is hidden here but is not among the document pages 1 to 5, and neither is page 0.
    p.abasOcultas = {0, 1, 2, 3, 4, 5, 6};
    p.quadrosOcultos = {"FRAPRODUTOSEL", "FRAFISCAL", "FRADADOSAD"};
    p.abasDocumento = {1, 2, 3, 4, 5};
    p.quadrosDocumento = {"FRAFISCAL", "FRADADOSAD"};
    // The flags not named in these braces keep their default values.
    p.partes = {.soClientesFornecedores = true, .empresaDestinataria = true};
    p.modelo = MODELO_NFCE;
    p.pedido = "INFORME A NFCe E TECLE ENTER";
    p.reguas = false;  // the screen's design names no rules
    return p;
}

}  // namespace

// The false is the counterpart of the true passed by the own-issue screen; both share the base's
// design.
FISCAL_SUBFRMNFCe_TERCERO_DETALHE::FISCAL_SUBFRMNFCe_TERCERO_DETALHE()
    : TelaDetalheNfce(QStringLiteral("FISCAL_SUBFRMNFCe_TERCERO_DETALHE"), descricao(), false)
{
}

}  // namespace fiscal_detail
