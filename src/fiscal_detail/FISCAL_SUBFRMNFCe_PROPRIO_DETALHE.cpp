/*
 * Describes an NFC-e detail screen without adding behaviour of its own: descricao() returns a
 * profile of error codes, label names, pages, frames and buttons, and the constructor passes it to
 * TelaDetalheNfce, which does the work. A change to what this screen shows is therefore mostly a
 * change to the profile, whose names must match the controls that the base creates.
 */
#include "FISCAL_SUBFRMNFCe_PROPRIO_DETALHE.h"
#include "codigos.h"

namespace fiscal_detail {

namespace {

// Called in the constructor's initializer list, so it must not depend on the screen object; as a
// free function it cannot.
PerfilDocumento descricao()
{
    PerfilDocumento p;
    p.cfs = CFS_NFCE_PROPRIO;
    p.nome = "DETALHE NFCe PROPRIO";
    // The entries follow the declaration order of the members, as designated initializers require.
    p.codigos = {
        .Form_Load = {"T-0465-00000", "Form_Load"},
        .IDENTIFICAR_FORMULARIO = {"T-0465-00001", "IDENTIFICAR_FORMULARIO"},
        .INICIAR_TELA = {"T-0465-00002", "INICIAR_TELA"},
        .LIMPAR_CAMPOS = {"T-0465-00003", "LIMPAR_CAMPOS"},
        .CARREGAR_COMBO = {"T-0465-00004", "CARREGAR_COMBO"},
        .MOSTRAR_BOTOES = {"T-0465-00005", "MOSTRAR_BOTOES"},
        .MOSTRAR_OBJETOS = {"T-0465-00006", "MOSTRAR_OBJETOS"},
        .CONSISTE = {"T-0465-00007", "CONSISTE"},
        .TXTNUMERO_KeyPress = {"T-0465-00014", "TXTNUMERO_KeyPress"},
        .MOSTRAR_DADOS = {"T-0465-00012", "MOSTRAR_DADOS"},
        .MOSTRAR_RAZAO = {"T-0465-00017", "MOSTRAR_RAZAO"},
        .AJUSTAR_GRIDPEDIDO = {"T-0465-00018", "AJUSTAR_GRIDPEDIDO"},
        .CARREGAR_GRIDPEDIDO = {"T-0465-00019", "CARREGAR_GRIDPEDIDO"},
        .AJUSTAR_GRIDRELDADOS_COMERCIO = {"T-0465-00020", "AJUSTAR_GRIDRELDADOS_COMERCIO"},
        .CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO = {"T-0465-00021", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
        .CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO = {"T-0465-00022", "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        .AJUSTAR_GRIDRELDADOS_SERVICO = {"T-0465-00023", "AJUSTAR_GRIDRELDADOS_SERVICO"},
        .AJUSTAR_GRIDFISCAL_ERM = {"T-0465-00013", "AJUSTAR_GRIDFISCAL_ERM"},
        .GRIDPEDIDO_Click = {"T-0465-00027", "GRIDPEDIDO_Click  "},
        .BTANULARSEL_Click = {"T-0465-00028", "BTANULARSEL_Click   "},
        .BTDETALHAR_Click = {"T-0465-00008", "BTDETALHAR_Click"},
        .BtCancelar_Click = {"T-0465-00009", "BtCancelar_Click"},
        .BtSair_Click = {"T-0465-00010", "BtSair_Click"},
    };
    p.mapa = mapaDocumentoNumero({{"LBLTIPO_PRENOTA", "LBLNOME_PRENOTA"}});
    p.limpar = {"LBLCRS", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", "LBLPRNF", "LBLDESTINATARIO", "LBLSERIE"};
    // Pages 0 to 5 are hidden, and 1 to 5 are listed again for a document; page 0 is in the first
    // list alone.
    p.abasOcultas = {0, 1, 2, 3, 4, 5};
    p.quadrosOcultos = {"FRAPRENOTA_RMX", "FRAPRODUTOSEL", "FRAFISCAL", "FRATRANSPORTADORA", "FRACOLETA", "FRADADOSAD"};
    p.abasDocumento = {1, 2, 3, 4, 5};
    p.quadrosDocumento = {"FRAFISCAL", "FRADADOSAD"};
    // Just the outgoing frame and its page are named; the incoming pair keeps the profile's
    // defaults.
    p.quadroSaida = "FRAPRENOTA_RMX";
    p.abaSaida = 1;
    p.statusNoDocumento = true;
    p.botoesDocumento = {"BTDANFE", "BTXML", "BTPDF"};
    p.modelo = MODELO_NFCE;
    p.pedido = "INFORME A NFCe E TECLE ENTER";
    return p;
}

}  // namespace

// Apart from name and profile, the last argument is what sets this screen apart from the
// NFCe_TERCERO class, which passes false.
FISCAL_SUBFRMNFCe_PROPRIO_DETALHE::FISCAL_SUBFRMNFCe_PROPRIO_DETALHE()
    : TelaDetalheNfce(QStringLiteral("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE"), descricao(), true)
{
}

}  // namespace fiscal_detail
