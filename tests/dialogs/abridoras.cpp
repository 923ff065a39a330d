/*
 * Provides one general screen class that plays many different openers for the dialog tests. Its
 * constructor builds the controls and wires the clicks; the product button, escolherMatriz and
 * abrirFilial then pass the screen itself to abrirDialogo, so the dialog has an opener whose
 * labels it can read and fill. REGISTRAR_ABRIDORAS ties a factory of this class to each name and
 * caption in its table, and has to run before a test asks Registro for one of those names.
 */
#include "abridoras.h"

using namespace plataforma::ui;

namespace testes {

TelaAbridora::TelaAbridora(const QString& nome, const QString& formulario, bool comTipoEscolha) : Form(nome)
{
    LBLFORMULARIO = criarOculto<Rotulo>("LBLFORMULARIO");
    LBLFORMULARIO->setText(formulario);
    LBLPROCESSO = criarOculto<Rotulo>("LBLPROCESSO");
    LBLTE = criarOculto<Rotulo>("LBLTE");
    FRATIPO = criar<Moldura>("FRATIPO");
    OPTTIPO_COMERCIO = criar<Opcao>("OPTTIPO_COMERCIO", 0, 0, 0, 0, FRATIPO);
    OPTTIPO_SERVICO = criar<Opcao>("OPTTIPO_SERVICO", 0, 0, 0, 0, FRATIPO);
    // Click has no handler yet at this point, so the initial choice of commerce leaves LBLTE
    // without a text.
    OPTTIPO_COMERCIO->setChecked(true);
    FRAPRODUTO = criar<Moldura>("FRAPRODUTO");
    BTCSTPRODUTO = criar<Botao>("BTCSTPRODUTO", 0, 0, 0, 0, FRAPRODUTO);
    FRAPRODUTO_SELECIONADO = criar<Moldura>("FRAPRODUTO_SELECIONADO");
    FRAPRODUTO_SELECIONADO->hide();
    // Each pair holds the address of a member pointer and the control's name, so the assignment
    // through membro fills the field itself.
    for (auto [membro, nome_] : {std::pair{&LBLCODIGO, "LBLCODIGO"},
                                 {&LBLCODPROD, "LBLCODPROD"},
                                 {&LBLPRODUTO, "LBLPRODUTO"},
                                 {&LBLPNCLIENTE, "LBLPNCLIENTE"}})
        *membro = criar<Rotulo>(nome_, 0, 0, 0, 0, FRAPRODUTO_SELECIONADO);
    LBLcPARTN = criarOculto<Rotulo>("LBLcPARTN");
    BTPESQUISAR = criar<Botao>("BTPESQUISAR");
    BTPESQUISAR->hide();
    BtSalvar = criar<Botao>("BtSalvar");
    BtSalvar->hide();
    FRAFAMILIA = criar<Moldura>("FRAFAMILIA");
    FRAFAMILIA->hide();

    CMBRAZAOSOCIAL = criar<Combo>("CMBRAZAOSOCIAL");
    for (auto [membro, nome_] : {std::pair{&LBLCRS, "LBLCRS"},
                                 {&LBLIDtRS, "LBLIDtRS"},
                                 {&LBLCMZ, "LBLCMZ"},
                                 {&LBLMATRIZ, "LBLMATRIZ"},
                                 {&LBLRAZAOSOCIAL, "LBLRAZAOSOCIAL"}})
        *membro = criarOculto<Rotulo>(nome_);
    // Without the flag the pointer keeps its nullptr from the class, so it must be tested before
    // use.
    if (comTipoEscolha) LBLTIPOCST_RS = criarOculto<Rotulo>("LBLTIPOCST_RS");

    BTCSTPRODUTO->Click = [this] { BTCSTPRODUTO_Click(); };
    // as the registers do: choosing a type there sets their own stock kind
    OPTTIPO_COMERCIO->Click = [this] { LBLTE->setText("1"); };
    OPTTIPO_SERVICO->Click = [this] { LBLTE->setText("3"); };
}

void TelaAbridora::BTCSTPRODUTO_Click()
{
    trap("T-0000-00001", "BTCSTPRODUTO_Click", [this] { abrirDialogo(*this, "SIS_FRMACESSO_CSTPRODUTO"); });
}

void TelaAbridora::escolherMatriz(const QString& nome, const QString& crs, const QString& idtrs, const QString& cmz,
                                  LadoParte lado)
{
    trap("T-0000-00002", "CMBRAZAOSOCIAL_Click", [&] {
        // The labels are filled before the picker opens, so it finds the new party in them and not
        // the one before. The one name goes to the combo, LBLMATRIZ and LBLRAZAOSOCIAL alike.
        CMBRAZAOSOCIAL->setTextValue(nome);
        LBLCRS->setText(crs);
        LBLIDtRS->setText(idtrs);
        LBLCMZ->setText(cmz);
        LBLMATRIZ->setText(nome);
        LBLRAZAOSOCIAL->setText(nome);
        abrirDialogo(*this, "SIS_SUBFRMFILIAL", lado);
    });
}

void TelaAbridora::abrirFilial(LadoParte lado)
{
    trap("T-0000-00003", "abrirFilial", [&] { abrirDialogo(*this, "SIS_SUBFRMFILIAL", lado); });
}

void TelaAbridora::CARREGAR_FAMILIA()
{
    // Adds one entry per run, such as "2031 visivel", so a test sees how often it ran and what was
    // already set by then. isHidden tells whether the frame itself was hidden, even if the screen
    // was never shown.
    familiasCarregadas << QStringLiteral("%1 %2").arg(LBLcPARTN->text(), FRAFAMILIA->isHidden() ? "oculta" : "visivel");
}

void REGISTRAR_ABRIDORAS()
{
    struct Abridora {
        const char* nome;
        const char* formulario;
        bool comTipoEscolha;
    };
    // The caption is no unique key: the family register and the repair sheet share "CADASTRO
    // RELPNCLIFAMILIA" and differ only by screen name.
    static const Abridora abridoras[] = {
        {"DEREC_FRMRELATORIOS", "RELATORIO DEREC", true},
        {"ESTOQUE_FRMCADASTRO_RELPNCLI_FAMILIA", "CADASTRO RELPNCLIFAMILIA", true},
        {"KORVANTE_FRMCADASTRO_FICHADEREPARO", "CADASTRO RELPNCLIFAMILIA", true},
        {"CTRLEPROD_FRMCTRLEPF_CSTRELEST", "RELATORIO CTRLEPF", true},
        {"CTRLEPROD_FRMCTRLEPF_CSTA", "CSTA CTRLEPF", true},
        {"CTRLEPROD_FRMCTRLEPF_ENVIO", "CTRL EPF -ENVIO", true},
        {"CTRLEPROD_FRMCTRLEPF_REMESSA", "REMESSA CTRLEPF", true},
        {"KORVANTE_FRMSTECNICO", "SUPERVISOR TECNICO", true},
        {"KORVANTE_FRMCSTRELEST", "RELATORIO SERVIÇO", true},
        {"ESTOQUE_FRMCADASTRO_PARTN", "CADASTRO PARTN", true},
        {"DEREC_FRMPSS_RMR", "RMR RECBTO", true},
        {"DEREC_FRMPSS_RMR_DETALHE", "", true},
        {"DEREC_FRMPSS_RME", "DEREC-RME", true},
        {"FATLOG_FRMFATSERV_RMX", "FATLOG-RMX-SERV", false},
        {"FISCAL_FRMDETALHE_DOCFISCAL", "DETALHE DOC FISCAL", true},
        {"SIS_FRMRCFI", "RCFI", true},
    };
    for (const Abridora& a : abridoras) {
        const QString nome = QString::fromUtf8(a.nome);
        const QString formulario = QString::fromUtf8(a.formulario);
        const bool comTipo = a.comTipoEscolha;
        // The factory runs after this loop has ended, so it captures the strings and the flag by
        // value; references to these locals would dangle.
        Registro::registrarFabrica(nome, [=] { return new TelaAbridora(nome, formulario, comTipo); });
    }
}

}  // namespace testes
