// The display of the product chosen in the search: the register's procedure gives the product in
// its shown form (registers::BUSCAR_PRODUTO) and the screen fills its controls.

#include "KORVANTE_FRMCADASTRO_PRODUTO.h"

#include "produto.h"

using namespace plataforma;
using namespace plataforma::ui;

namespace registers {

// Fills the screen from the key in LBLCODPROD. Codes and names arrive together in the product, so
// the labels need no lookup here; the classification codes are searched again only when CONSISTE
// runs.
void KORVANTE_FRMCADASTRO_PRODUTO::MOSTRAR_DADOS()
{
    trap("K-0075-00005", "MOSTRAR_DADOS", [this] {
        const QString chave = LBLCODPROD->text();
        // A label that is empty or still reads "CODPROD" holds no product key, so there is nothing
        // to search and no message is due.
        if (chave.isEmpty() || chave == QLatin1String("CODPROD")) return;
        const std::optional<Produto> achado = BUSCAR_PRODUTO(chave);
        if (!achado) {
            mensagem(QStringLiteral("NÃO FOI LOCALIZADO NENHUM ARQUIVO CORRESPONDENTE"));
            return;
        }
        const Produto& p = *achado;
        // a code and its name, into the code's label and the name's list or label
        auto par = [](Rotulo* rotulo, const CodigoNome& valor, QWidget* nome) {
            // The cast picks the setter by the control's real type: a list takes the name as its
            // text, a label as its caption. The user's name further down is the case that needs
            // the label branch.
            rotulo->setText(valor.codigo);
            if (auto* c = qobject_cast<Combo*>(nome)) c->setTextValue(valor.nome);
            else if (auto* r = qobject_cast<Rotulo*>(nome)) r->setText(valor.nome);
        };

        LBLCODIGO->setText(p.CODIGO);
        TXTCODBARRA->setText(p.cEAN);
        TXTCODBARRATRIB->setText(p.cEANTRIB);
        LBLCOD_ITEM->setText(p.COD_ITEM);
        TXTDESCRICAO->setText(p.DESCRICAO_PRODUTO);
        TXTNOMEPRODUTO->setText(p.NOME_PRODUTO);
        TXTNOMEPROD->setText(p.NOME_PROD);
        TXTPARTNUMBER->setText(p.PN_CLIENTE);
        LBLcPNCLIENTE->setText(p.cPNCLIENTE);
        par(LBLcPARTN, p.PARTN, CMBPARTN);
        par(LBLcFABR, p.FABRICANTE, CMBFABRICANTE);
        par(LBLcMAR, p.MARCA, CMBMARCA);
        par(LBLcMODE, p.MODELO, CMBMODELO);
        par(LBLEQP, p.EQUIPAMENTO, CMBEQUIPAMENTO);
        par(LBLCLPROD, p.CLASSE, CMBCLASSE);
        par(LBLcSetor, p.SETOR, CMBNOME_SETOR);
        par(LBLIDTRIB, p.UNIDADE_TRIB, CMBUNIDADE_TRIB);
        LBLuTRIB->setText(p.uTRIB);
        par(LBLIDCOM, p.UNIDADE_COM, CMBUNIDADE);
        LBLuCOM->setText(p.uCOM);
        par(LBLTIPOITEM, p.TIPO_ITEM, CMBTIPOITEM);
        par(LBLCODPOSSE, p.POSSE, CMBCODPOSE);
        TXTCNPJ_POSSE->setText(p.CNPJ_POSSE);
        TXTIE_POSSE->setText(p.IE_POSSE);
        TXTUF_POSSE->setText(p.UF_POSSE);
        LBLGENERO->setText(p.GENERO);
        LBLEXTIPI->setText(p.EXTIPI);
        LBLCLASSEFISCAL->setText(p.NCM);
        par(LBLORIG, p.ORIGEM, CMBORIGEMPRODUTO);
        LBLALIQ_ICMS->setText(p.ALIQ_ICMS);
        TXTvPRODUTO->setText(p.vPRODUTO);
        CMBROHS->setTextValue(p.ROHS);
        TXTPESOLIQUIDO->setText(p.PESO_LIQUIDO);
        TXTPESOBRUTO->setText(p.PESO_BRUTO);
        TXTALTURA->setText(p.ALTURA);
        TXTLARGURA->setText(p.LARGURA);
        TXTCOMPRIMENTO->setText(p.COMPRIMENTO);
        par(LBLCODCOR, p.COR, CMBCOR);
        TXTDETALHE->setText(p.APLICACAO_DETALHE);
        // The tick box works with 1 and 0; the save turns it back with Value() == 1.
        CHKLIST->setValue(p.CHK ? 1 : 0);
        LBLDATAATUALIZACAO->setText(p.DT_ATUA);
        LBLDATAEMISSAO->setText(p.DT_EM);
        LBLHORAEMISSAO->setText(p.HR_EM);
        par(LBLCUS, p.USUARIO, LBLUSUARIO);
        par(LBLCODIGOCAIXA, p.EMBALAGEM, CMBCAIXA);

        // A product without a return type keeps the entry already in the list. The handler is then
        // called directly so that LBLDM describes whichever text is now shown.
        if (!p.DEVOLUCAO.isEmpty()) CMBDEVOLUCAOMATERIAL->setTextValue(p.DEVOLUCAO);
        CMBDEVOLUCAOMATERIAL_Click();
        CHKMASTER->setValue(p.MASTER ? 1 : 0);
        TXTHRTEC->setText(p.HTEC);

        // The product label: the option follows the stored kind without running its handler, so the
        // stored quantity stays.
        const bool normal = !p.ETQ_PROD || *p.ETQ_PROD == QLatin1String("NORMAL");
        {
            // Both options are blocked because checking one of a pair can also uncheck the other
            // and signal from it. The inner braces end the blocking at once, so later clicks by
            // the user run the handlers again.
            const QSignalBlocker a(OPTETQ_NORMAL), b(OPTETQ_ESPECIAL);
            (normal ? OPTETQ_NORMAL : OPTETQ_ESPECIAL)->setChecked(true);
        }
        // No stored kind is shown as NORMAL with the label controls hidden; a stored kind such as
        // "BATERIA" brings its own quantity.
        if (!p.ETQ_PROD) {
            CMBTIPOETIQUETA->setTextValue("NORMAL");
            for (QWidget* w : std::initializer_list<QWidget*>{CMBTIPOETIQUETA, LBLMQTDE_ETQ, TXTQTDE_ETQ}) w->hide();
        } else {
            CMBTIPOETIQUETA->setTextValue(*p.ETQ_PROD);
            TXTQTDE_ETQ->setText(p.QTD_ETQPROD);
        }

        LBLSFRP->setText(p.SFRP.value_or(QString()));
        // Without an SFRP value both labels end up empty, so nothing of a product shown before
        // remains in them.
        if (!p.SFRP) LBLREGISTROFISCAL->clear();
        else if (!p.REGISTRO_FISCAL.isEmpty()) LBLREGISTROFISCAL->setText(p.REGISTRO_FISCAL);
    });
}

}  // namespace registers
